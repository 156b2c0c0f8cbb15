package com.kelvo.tarnix.zorb;

/** Stands for the partner channel's SDK class, which answers its login from a thread of its own. */
public final class PlatformSDK {
    static {
        System.load(System.getProperty("tarnix.library"));
    }

    public static String getUUID() { return "partner-device"; }

    public static void zorLogin() throws InterruptedException {
        final Thread thread = new Thread(() -> {
            zorOnLogout(true);
            zorOnPay(true, "ignored");
            zorOnLogin(true, "uid-z", "token-z");
        });
        thread.start();
        thread.join();
    }

    public static native void zorOnLogin(boolean ok, String a, String b);
    public static native void zorOnLogout(boolean ok);
    public static native void zorOnPay(boolean ok, String result);
    public static native void onWeChatShare(boolean ok);
}
