// The functions that the Java classes of the channel SDKs call back, named by the JNI rule. They run on a Java
// thread: each copies its arguments and posts the call of PlatformSDK's handler to the main thread, in the order of
// the calls, and returns at once.
#include "Classes/Account/PlatformSDK.h"
#include "Platform/Engine/Scheduler.h"

#include <jni.h>

#include <string>
#include <utility>

namespace {

// Turns a Java string into one the posted closure can own. A jstring argument is a local reference
// that ends when the native method returns, and env belongs to the calling thread, so this must
// run before the post and not inside the closure. Null and empty both come back as an empty
// string, so handlers can't tell them apart.
std::string Copy(JNIEnv* env, jstring text)
{
    // JNI doesn't accept a null string here, hence the test first. The call itself can also return
    // null when memory runs out. The bytes are in JNI's modified UTF-8, where a character beyond
    // U+FFFF, such as an emoji, takes six bytes instead of four.
    const char* bytes = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes)
        return {};
    std::string copy = bytes;
    // The copy has to be complete by now, as the bytes are invalid after the release.
    env->ReleaseStringUTFChars(text, bytes);
    return copy;
}

/// The singleton is fetched only here, on the main thread.
template <class Handler>
void Post(Handler handler)
{
    // Posting matters even for an answer given while the login call is still running: StartLogin
    // clears the stored callback, calls Java and only then keeps the new one, so a handler run
    // directly from here would find none.
    Engine::Scheduler::Get().Post([handler = std::move(handler)] { handler(*PlatformSDK::GetInstance()); });
}

}  // namespace

extern "C" {

// Java finds this function by its exported name: the package, class and method joined by
// underscores, matching PlatformSDK::kClassPath. Renaming either side still compiles, but the Java
// call then fails with an UnsatisfiedLinkError. The jclass parameter is there because the Java
// method is static.
JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onLogin(JNIEnv* env, jclass, jboolean ok, jstring s1,
                                                                 jstring s2, jstring s3, jstring s4)
{
    // The captures are evaluated here, on the Java thread, before Post is entered, so the closure
    // holds only a bool and strings of its own.
    Post([ok = ok != 0, s1 = Copy(env, s1), s2 = Copy(env, s2), s3 = Copy(env, s3),
          s4 = Copy(env, s4)](PlatformSDK& sdk) { sdk.onLogin(ok, s1, s2, s3, s4); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onUCLogin(JNIEnv* env, jclass, jboolean ok, jstring s1,
                                                                   jstring s2, jstring s3)
{
    // The handler's name differs from the Java method's; only the exported name is bound to Java.
    Post([ok = ok != 0, s1 = Copy(env, s1), s2 = Copy(env, s2), s3 = Copy(env, s3)](PlatformSDK& sdk) {
        sdk.ucOnLogin(ok, s1, s2, s3);
    });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onYijieLogin(JNIEnv* env, jclass, jboolean ok, jstring s1,
                                                                      jstring s2, jstring s3, jstring s4, jstring s5)
{
    Post([ok = ok != 0, s1 = Copy(env, s1), s2 = Copy(env, s2), s3 = Copy(env, s3), s4 = Copy(env, s4),
          s5 = Copy(env, s5)](PlatformSDK& sdk) { sdk.yijieonLogin(ok, s1, s2, s3, s4, s5); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onQuickLogin(JNIEnv* env, jclass, jboolean ok, jstring s1,
                                                                      jstring s2, jstring s3, jstring s4, jstring s5)
{
    Post([ok = ok != 0, s1 = Copy(env, s1), s2 = Copy(env, s2), s3 = Copy(env, s3), s4 = Copy(env, s4),
          s5 = Copy(env, s5)](PlatformSDK& sdk) { sdk.quickOnLogin(ok, s1, s2, s3, s4, s5); });
}

// Kept apart from onQuickLogin though the arguments are the same, so that the handler knows an
// account switch from a login.
JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onQuickSwitchAccount(JNIEnv* env, jclass, jboolean ok,
                                                                              jstring s1, jstring s2, jstring s3,
                                                                              jstring s4, jstring s5)
{
    Post([ok = ok != 0, s1 = Copy(env, s1), s2 = Copy(env, s2), s3 = Copy(env, s3), s4 = Copy(env, s4),
          s5 = Copy(env, s5)](PlatformSDK& sdk) { sdk.quickOnSwitchAccount(ok, s1, s2, s3, s4, s5); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onSwitchAccount(JNIEnv* env, jclass, jboolean ok, jstring s1,
                                                                         jstring s2, jstring s3, jstring s4, jstring s5)
{
    Post([ok = ok != 0, s1 = Copy(env, s1), s2 = Copy(env, s2), s3 = Copy(env, s3), s4 = Copy(env, s4),
          s5 = Copy(env, s5)](PlatformSDK& sdk) { sdk.onSwitchAccount(ok, s1, s2, s3, s4, s5); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onWifiLogin(JNIEnv* env, jclass, jstring code)
{
    // There is no success flag: a null code reaches the handler as an empty text.
    Post([code = Copy(env, code)](PlatformSDK& sdk) { sdk.wifiOnLogin(code); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onWechatAuthResult(JNIEnv* env, jclass, jint code,
                                                                            jstring text)
{
    // The braces make the compiler reject a jint that would not fit an int.
    Post([code = int{code}, text = Copy(env, text)](PlatformSDK& sdk) { sdk.onWechatAuthResponse(code, text); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onPayResult(JNIEnv* env, jclass, jint status, jstring receipt)
{
    Post([status = int{status}, receipt = Copy(env, receipt)](PlatformSDK& sdk) { sdk.onPayResult(status, receipt); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onWeChatShare(JNIEnv*, jclass, jboolean ok)
{
    Post([ok = ok != 0](PlatformSDK& sdk) { sdk.onWechatShare(ok); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onLogout(JNIEnv*, jclass)
{
    Post([](PlatformSDK& sdk) { sdk.onLogout(); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_PlatformSDK_onExit(JNIEnv*, jclass)
{
    Post([](PlatformSDK& sdk) { sdk.onExit(); });
}

// The zorb part of the name ties this to the class at kPartnerClassPath, a different Java class
// with the same simple name.
JNIEXPORT void JNICALL Java_com_kelvo_tarnix_zorb_PlatformSDK_zorOnLogin(JNIEnv* env, jclass, jboolean ok, jstring a,
                                                                         jstring b)
{
    Post([ok = ok != 0, a = Copy(env, a), b = Copy(env, b)](PlatformSDK& sdk) { sdk.zorOnLogin(ok, a, b); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_zorb_PlatformSDK_zorOnLogout(JNIEnv*, jclass, jboolean ok)
{
    Post([ok = ok != 0](PlatformSDK& sdk) { sdk.zorOnLogout(ok); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_zorb_PlatformSDK_zorOnPay(JNIEnv* env, jclass, jboolean ok, jstring result)
{
    Post([ok = ok != 0, result = Copy(env, result)](PlatformSDK& sdk) { sdk.zorOnPay(ok, result); });
}

JNIEXPORT void JNICALL Java_com_kelvo_tarnix_zorb_PlatformSDK_onWeChatShare(JNIEnv*, jclass, jboolean ok)
{
    // Shares the handler with the other class's onWeChatShare, so the handler sees only the result
    // and not which class reported it.
    Post([ok = ok != 0](PlatformSDK& sdk) { sdk.onWechatShare(ok); });
}

}  // extern "C"
