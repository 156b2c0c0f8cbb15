/*
 * Calls static Java methods through `CallStatic` and compares the results, once with no virtual
 * machine and then with a real one. The second test starts the machine in a child process, sets it
 * there and runs the same calls on the main thread and on a new thread. The child's exit code
 * carries its failures back. The parent process sets no machine, and the first test depends on
 * that.
 */
#include "Platform/Java/JavaHost.h"
#include "tests/Support/ExpectedErrors.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

using namespace std::string_literals;
using Java::CallStatic;
using Java::Value;

namespace {

// Gives null when the entry point cannot be found or does not return `JNI_OK`.
JavaVM* StartVirtualMachine()
{
    void* library = dlopen("/usr/lib/jvm/default-java/lib/server/libjvm.so", RTLD_NOW);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    JavaVMOption options[] = {
        {const_cast<char*>("-Xint")}, {const_cast<char*>("-Xcheck:jni")}, {const_cast<char*>("-Xmx16m")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, false};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    return create && create(&machine, &env, &arguments) == JNI_OK ? machine : nullptr;
}

void CallTheStandardLibrary()
{
    constexpr auto kParseInt = "(Ljava/lang/String;)I";
    EXPECT_EQ(CallStatic("java/lang/Integer", "parseInt", kParseInt, {"-42"s}), Value(-42));
    EXPECT_EQ(CallStatic("java/lang/Boolean", "logicalXor", "(ZZ)Z", {true, false}), Value(true));
    EXPECT_EQ(CallStatic("java/lang/Math", "scalb", "(FI)F", {1.5f, 2}), Value(6.0f));
    EXPECT_EQ(CallStatic("java/lang/Math", "sqrt", "(D)D", {9.0}), Value(3.0));
    // A void method that ran gives an empty `Value`, which is distinct from the `nullopt` of a
    // failed call.
    EXPECT_EQ(CallStatic("java/lang/Thread", "yield", "()V"), Value());
    EXPECT_EQ(CallStatic("java/util/regex/Pattern", "quote", "(Ljava/lang/String;)Ljava/lang/String;", {"成就"s}),
              Value("\\Q成就\\E"s));

    EXPECT_EQ(CallStatic("no/such/Class", "run", "()V"), std::nullopt);
    EXPECT_EQ(CallStatic("java/lang/Math", "noSuchMethod", "()V"), std::nullopt);

    // Both calls below must log: the first makes Java throw, the second passes an int where the
    // signature wants a string.
    ExpectedErrors errors("parseInt");
    EXPECT_EQ(CallStatic("java/lang/Integer", "parseInt", kParseInt, {"throws"s}), std::nullopt);
    EXPECT_EQ(CallStatic("java/lang/Integer", "parseInt", kParseInt, {42}), std::nullopt);
    EXPECT_EQ(errors.Lines().size(), 2u);
}

}  // namespace

TEST(JavaHost, FindsNothingWithoutAVirtualMachine)
{
    EXPECT_EQ(CallStatic("java/lang/Math", "max", "(II)I", {1, 2}), std::nullopt);
}

// In a process of its own, since a virtual machine cannot be unloaded.
TEST(JavaHostDeathTest, CallsARealVirtualMachineFromAnyThread)
{
    const auto run = [] {
        Java::SetVirtualMachine(StartVirtualMachine());
        CallTheStandardLibrary();
        std::thread(CallTheStandardLibrary).join();
        // Leaves without running static destructors or exit handlers, with 0 when no expectation
        // failed and 1 otherwise.
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}
