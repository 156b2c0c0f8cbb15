// The client as the shared library of the Java host: loading it hands over the virtual machine, which the channel
// SDK bridge calls into; the Java classes call back through the exports of the channel SDK bridge.
#include "Platform/Java/JavaHost.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    Java::SetVirtualMachine(machine);
    return JNI_VERSION_1_6;
}
