// The Java side of the channel SDKs for tests of the statically linked client: a real virtual machine with the
// stand-ins of the channels' Java classes (tests/Jni/java), which record every call they get and answer through the
// client's exports. A process can start one machine only, so the tests that use it run in a process of their own.
#pragma once

#ifndef TARNIX_STAND_INS
#error "The stand-ins' jar is known to the Classes tests only."
#endif

#include "Classes/Account/PlatformSDK.h"
#include "Platform/Java/JavaHost.h"

#include <dlfcn.h>
#include <jni.h>

#include <string>

// The exports of the main class, as the client defines them.
extern "C" {
void Java_com_kelvo_tarnix_PlatformSDK_onLogin(JNIEnv*, jclass, jboolean, jstring, jstring, jstring, jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onUCLogin(JNIEnv*, jclass, jboolean, jstring, jstring, jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onYijieLogin(JNIEnv*, jclass, jboolean, jstring, jstring, jstring, jstring,
                                                    jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onQuickLogin(JNIEnv*, jclass, jboolean, jstring, jstring, jstring, jstring,
                                                    jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onQuickSwitchAccount(JNIEnv*, jclass, jboolean, jstring, jstring, jstring,
                                                            jstring, jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onSwitchAccount(JNIEnv*, jclass, jboolean, jstring, jstring, jstring, jstring,
                                                       jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onWifiLogin(JNIEnv*, jclass, jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onWechatAuthResult(JNIEnv*, jclass, jint, jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onPayResult(JNIEnv*, jclass, jint, jstring);
void Java_com_kelvo_tarnix_PlatformSDK_onWeChatShare(JNIEnv*, jclass, jboolean);
void Java_com_kelvo_tarnix_PlatformSDK_onLogout(JNIEnv*, jclass);
void Java_com_kelvo_tarnix_PlatformSDK_onExit(JNIEnv*, jclass);
}

namespace StandInSdk {

/// Binds the main class's native methods to the exports, as loading the shared client would.
inline bool BindExports(JNIEnv& env)
{
    constexpr char kFive[] = "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                             "Ljava/lang/String;)V";
    const auto bind = [](const char* name, const char* signature, auto function) {
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
    };
    const JNINativeMethod methods[] = {
        bind("onLogin", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             &Java_com_kelvo_tarnix_PlatformSDK_onLogin),
        bind("onUCLogin", "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             &Java_com_kelvo_tarnix_PlatformSDK_onUCLogin),
        bind("onYijieLogin", kFive, &Java_com_kelvo_tarnix_PlatformSDK_onYijieLogin),
        bind("onQuickLogin", kFive, &Java_com_kelvo_tarnix_PlatformSDK_onQuickLogin),
        bind("onQuickSwitchAccount", kFive, &Java_com_kelvo_tarnix_PlatformSDK_onQuickSwitchAccount),
        bind("onSwitchAccount", kFive, &Java_com_kelvo_tarnix_PlatformSDK_onSwitchAccount),
        bind("onWifiLogin", "(Ljava/lang/String;)V", &Java_com_kelvo_tarnix_PlatformSDK_onWifiLogin),
        bind("onWechatAuthResult", "(ILjava/lang/String;)V", &Java_com_kelvo_tarnix_PlatformSDK_onWechatAuthResult),
        bind("onPayResult", "(ILjava/lang/String;)V", &Java_com_kelvo_tarnix_PlatformSDK_onPayResult),
        bind("onWeChatShare", "(Z)V", &Java_com_kelvo_tarnix_PlatformSDK_onWeChatShare),
        bind("onLogout", "()V", &Java_com_kelvo_tarnix_PlatformSDK_onLogout),
        bind("onExit", "()V", &Java_com_kelvo_tarnix_PlatformSDK_onExit),
    };
    const jclass standIn = env.FindClass(PlatformSDK::kClassPath);
    const bool bound = standIn && env.RegisterNatives(standIn, methods, std::size(methods)) == JNI_OK;
    if (standIn)
        env.DeleteLocalRef(standIn);
    return bound;
}

/// Starts the machine and hands it to the client. With `answering`, the stand-ins' answers reach the client.
inline bool Start(bool answering = false)
{
    void* library = dlopen("/usr/lib/jvm/default-java/lib/server/libjvm.so", RTLD_NOW);
    const auto create =
        library ? reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM")) : nullptr;
    std::string classPath = "-Djava.class.path=" TARNIX_STAND_INS;
    JavaVMOption options[] = {{classPath.data()}, {const_cast<char*>("-Xint")}, {const_cast<char*>("-Xmx16m")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, false};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (!create || create(&machine, &env, &arguments) != JNI_OK)
        return false;
    if (answering && !BindExports(*static_cast<JNIEnv*>(env)))
        return false;
    Java::SetVirtualMachine(machine);
    return true;
}

/// The calls that the stand-in of the main class recorded since the last time, one a line: the method's name and
/// its arguments, joined by "|".
inline std::string TakeCalls()
{
    const auto calls = Java::CallStatic(PlatformSDK::kClassPath, "takeCalls", "()Ljava/lang/String;");
    return calls ? std::get<std::string>(*calls) : "(no stand-in)";
}

/// Calls a static method of the main class's stand-in that takes texts only.
inline void Tell(const std::string& method, const std::vector<std::string>& texts)
{
    std::string signature = "(";
    std::vector<Java::Value> arguments;
    for (const std::string& text : texts) {
        signature += "Ljava/lang/String;";
        arguments.emplace_back(text);
    }
    (void)Java::CallStatic(PlatformSDK::kClassPath, method, signature + ")V", arguments);
}

}  // namespace StandInSdk
