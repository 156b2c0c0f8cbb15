/*
 * Calls static Java methods through JNI. CallStatic checks the arguments against the signature,
 * opens a CallScope for the thread's environment, looks the method up, converts the arguments with
 * ToJava and lets Invoke make the call that fits the result type. The machine pointer is the one
 * shared state: while it is null, CallScope has no environment and CallStatic gives nothing.
 */
#include "Platform/Java/JavaHost.h"

#include "Platform/Engine/Log.h"

#include <jni.h>

#include <atomic>
#include <utility>

namespace Java {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";
/// In the order of Value's alternatives.
constexpr std::string_view kTypeNames[] = {"V", "Z", "I", "F", "D", kStringType};

std::atomic<JavaVM*> g_machine = nullptr;

/// The calling thread's environment for the length of one call; the local references made meanwhile go with it.
class CallScope {
public:
    explicit CallScope(size_t references)
    {
        JavaVM* machine = g_machine;
        auto** env = reinterpret_cast<void**>(&m_env);
        // Only a thread that was not yet attached is remembered in m_attachedTo, so the destructor
        // never detaches one that Java or an outer scope still uses.
        if (machine && machine->GetEnv(env, JNI_VERSION_1_4) == JNI_EDETACHED &&
            machine->AttachCurrentThread(env, nullptr) == JNI_OK)
            m_attachedTo = machine;
        // Without a frame there is nothing to pop later, so the environment is dropped and the
        // call ends as if there were none.
        if (m_env && m_env->PushLocalFrame(jint(references)) != JNI_OK)
            std::exchange(m_env, nullptr)->ExceptionClear();
    }

    ~CallScope()
    {
        if (m_env) {
            // An exception left pending would otherwise surface in the Java code that called into
            // the client.
            m_env->ExceptionClear();
            m_env->PopLocalFrame(nullptr);
        }
        if (m_attachedTo)
            m_attachedTo->DetachCurrentThread();
    }

    JNIEnv* Env() const { return m_env; }

private:
    JNIEnv* m_env = nullptr;
    JavaVM* m_attachedTo = nullptr;
};

struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = env->NewStringUTF(value.c_str())}; }
};

// A string and a bool give "(Ljava/lang/String;Z)", the form in which a JNI signature begins.
std::string ParameterList(const std::vector<Value>& arguments)
{
    std::string list = "(";
    for (const auto& argument : arguments)
        list += kTypeNames[argument.index()];
    return list + ")";
}

std::string ToNative(JNIEnv* env, jobject object)
{
    const auto text = static_cast<jstring>(object);
    // JNI forbids fetching the characters while an exception is pending, so that is checked first.
    // A null string reads as an empty one.
    const char* bytes = !env->ExceptionCheck() && text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes)
        return {};
    std::string copy = bytes;
    env->ReleaseStringUTFChars(text, bytes);
    return copy;
}

std::optional<Value> Invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view result, const jvalue* values)
{
    if (result == "Z")
        return env->CallStaticBooleanMethodA(owner, method, values) == JNI_TRUE;
    if (result == "I")
        return env->CallStaticIntMethodA(owner, method, values);
    if (result == "F")
        return env->CallStaticFloatMethodA(owner, method, values);
    if (result == "D")
        return env->CallStaticDoubleMethodA(owner, method, values);
    if (result == kStringType)
        return ToNative(env, env->CallStaticObjectMethodA(owner, method, values));
    // A type outside Value, such as "J", is refused before anything is called. A void method gives
    // an empty Value, which still counts as success.
    if (result != "V")
        return std::nullopt;
    env->CallStaticVoidMethodA(owner, method, values);
    return Value();
}

}  // namespace

void SetVirtualMachine(JavaVM_* machine)
{
    g_machine = machine;
}

bool HasVirtualMachine()
{
    return g_machine != nullptr;
}

std::optional<Value> CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                                const std::vector<Value>& arguments)
{
    const std::string parameters = ParameterList(arguments);
    if (!signature.starts_with(parameters)) {
        LogError("%s.%s%s was given %s", className.c_str(), method.c_str(), signature.c_str(), parameters.c_str());
        return std::nullopt;
    }

    // Room for the class, a String result and one reference for each argument, as each may be a
    // string.
    const CallScope scope(arguments.size() + 2);
    JNIEnv* env = scope.Env();
    const jclass owner = env ? env->FindClass(className.c_str()) : nullptr;
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.c_str(), signature.c_str()) : nullptr;
    if (!id)
        return std::nullopt;

    std::vector<jvalue> values;
    for (const auto& argument : arguments)
        values.push_back(std::visit(ToJava{env}, argument));
    // What follows the parameters is the result type: "(II)I" without "(II)" leaves "I".
    auto result = Invoke(env, owner, id, std::string_view(signature).substr(parameters.size()), values.data());
    if (!result || env->ExceptionCheck()) {
        LogError("%s.%s%s failed", className.c_str(), method.c_str(), signature.c_str());
        return std::nullopt;
    }
    return result;
}

}  // namespace Java
