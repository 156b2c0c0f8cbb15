package com.kelvo.tarnix;

/**
 * Stands for a channel's SDK class: records every call that the client makes, in a line of its arguments, and answers
 * the logins through the client's exports, once on the calling thread and once from a thread of its own.
 */
public final class PlatformSDK {
    static {
        // Without the shared client the stand-in only records what it is asked.
        final String library = System.getProperty("tarnix.library");
        if (library != null)
            System.load(library);
    }

    private static final StringBuilder calls = new StringBuilder();

    private static synchronized void record(Object... parts) {
        for (int i = 0; i < parts.length; ++i)
            calls.append(i == 0 ? "" : "|").append(parts[i]);
        calls.append('\n');
    }

    /** The lines recorded since the last time, and a fresh start. */
    public static synchronized String takeCalls() {
        final String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    private static void fromAnotherThread(Runnable answer) throws InterruptedException {
        final Thread thread = new Thread(answer);
        thread.start();
        thread.join();
    }

    // The device. There is no getMacAddress and no getNetSignalLevel.

    public static String getUUID() { return "device-7"; }
    public static String getDeviceType() { return "stand-in"; }
    public static int getBatteryLevel() { return 57; }
    public static boolean hasPayPlatform(int platform) { return platform == 1; }

    // The channel's web services, which only its SDK knows, and the player whom it signs in

    private static String services = "";
    private static String signInToken = "token-1", signInUser = "user-2", signInApp = "app-3";

    /** Where the SDK's web services are. */
    public static void useServices(String base) { services = base; }

    /** Whom the SDK signs in from now on: the token or sign-in code that it hands over, the user and the app. */
    public static void signIn(String token, String user, String app) {
        signInToken = token;
        signInUser = user;
        signInApp = app;
    }

    public static String getLoginUrl() { return services + "wifi/login.php"; }
    public static String getPayUrl() { return services + "wifi/pay.php"; }
    public static String getAppID() { return "wifi-app"; }
    public static String getAppName() { return "Tarnix"; }
    public static String huaweiGetMerchantID() { return "merchant-5"; }
    public static String huaweiGetMerchantName() { return "Practice Shop"; }
    public static String huaweiGetCurrency() { return "CNY"; }
    public static String huaweiGetCountry() { return "CN"; }

    // Logins

    public static void wifiLogin() throws InterruptedException {
        record("wifiLogin");
        fromAnotherThread(() -> onWifiLogin(signInToken));
    }

    public static void ucLogin() throws InterruptedException {
        record("ucLogin");
        fromAnotherThread(() -> onUCLogin(true, signInToken, signInApp, ""));
    }

    public static void yijieLogin() throws InterruptedException {
        record("yijieLogin");
        onYijieLogin(true, "app-1", "sdk-2", "uin-3", "sess-4", "");
        fromAnotherThread(() -> onYijieLogin(false, "", "", "", "", "refused on another thread"));
    }

    public static void login() throws InterruptedException {
        record("login");
        fromAnotherThread(() -> onLogin(true, signInToken, signInUser, signInApp, ""));
    }

    public static void quickLogin() { record("quickLogin"); }

    // Payments and role data

    public static void pay(int platform, String data) { record("pay", platform, data); }

    public static void qucikPay(String roleId, String roleName, String level, String zoneId, String server,
                                String ingots, String vip, String family, String order, String unit, String product,
                                int cents, double amount, String extra) {
        record("qucikPay", roleId, roleName, level, zoneId, server, ingots, vip, family, order, unit, product, cents,
               amount, extra);
    }

    public static void yijiePay(String goods, int cents, int count, String extra) {
        record("yijiePay", goods, cents, count, extra);
    }

    public static void pay(String amount, String extra) { record("pay", amount, extra); }

    public static void ostrelPay(String roleId, String amount, String zoneId, String goods, String description,
                                 String extra) {
        record("ostrelPay", roleId, amount, zoneId, goods, description, extra);
    }

    public static void ucPay(String callbackInfo, String amount, String notifyUrl, String a, String accountId,
                             String sign) {
        record("ucPay", callbackInfo, amount, notifyUrl, a, accountId, sign);
    }

    public static void tupakPay(int kind, int money, int ingots, int level, String productId, String productName,
                                String productDesc, String roleId, String roleName, String vip, String serverId,
                                String serverName, String orderId, String a, String extension) {
        record("tupakPay", kind, money, ingots, level, productId, productName, productDesc, roleId, roleName, vip,
               serverId, serverName, orderId, a, extension);
    }

    public static void cadroPay(int amount, String order, String a, String productName, String areaId) {
        record("cadroPay", amount, order, a, productName, areaId);
    }

    public static void pexilPay(String orderId, String areaId, String roleName, String title, String amount,
                                String sign, String callback) {
        record("pexilPay", orderId, areaId, roleName, title, amount, sign, callback);
    }

    public static void huaweiPay(String productName, String productDesc, String requestId, String amount,
                                 String extReserved, String sign, String merchantName) {
        record("huaweiPay", productName, productDesc, requestId, amount, extReserved, sign, merchantName);
    }

    public static void k9Pay(String roleId, String roleName, String level, String openId, String area, String orderId,
                             String price, String subject, String extends_, String sign) {
        record("k9Pay", roleId, roleName, level, openId, area, orderId, price, subject, extends_, sign);
    }

    public static void zuntPay(float amount, String goods, String zoneId, String roleId, String order, String extra) {
        record("zuntPay", amount, goods, zoneId, roleId, order, extra);
    }

    public static void wifiPay(String a, String b, String c, String d, String e, String f, String g, String product,
                               String h) {
        record("wifiPay", a, b, c, d, e, f, g, product, h);
    }

    public static void tupakSetData(int kind, int power, int third, int vip, String first, String second,
                                    String areaId, String server, String roleId, String roleName, String level,
                                    String family) {
        record("tupakSetData", kind, power, third, vip, first, second, areaId, server, roleId, roleName, level, family);
    }

    public static void yijieSetData(String kind, String roleId, String roleName, int level, String areaId,
                                    String server, String a, String vip, String family, String b, String c) {
        record("yijieSetData", kind, roleId, roleName, level, areaId, server, a, vip, family, b, c);
    }

    public static void exit() { record("exit"); }

    public static void quickSetData(boolean created, String a, String b, String c, String d, String e, String f,
                                    String g, String h, String i, String j, String k, String l, String m, String n,
                                    String o, String p, String q) {
        record("quickSetData", created, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q);
    }

    public static void zuntSetData(String areaId, String server, String roleId, String roleName, String level,
                                   String time) {
        record("zuntSetData", areaId, server, roleId, roleName, level, time);
    }

    public static void huaweiSetData(String level, String roleName, String server, String family) {
        record("huaweiSetData", level, roleName, server, family);
    }

    public static void umengLogin(String account) { record("umengLogin", account); }

    // The client's exports

    public static native void onLogin(boolean ok, String s1, String s2, String s3, String s4);
    public static native void onUCLogin(boolean ok, String s1, String s2, String s3);
    public static native void onYijieLogin(boolean ok, String s1, String s2, String s3, String s4, String s5);
    public static native void onQuickLogin(boolean ok, String s1, String s2, String s3, String s4, String s5);
    public static native void onQuickSwitchAccount(boolean ok, String s1, String s2, String s3, String s4, String s5);
    public static native void onSwitchAccount(boolean ok, String s1, String s2, String s3, String s4, String s5);
    public static native void onWifiLogin(String code);
    public static native void onWechatAuthResult(int code, String text);
    public static native void onPayResult(int status, String receipt);
    public static native void onWeChatShare(boolean ok);
    public static native void onLogout();
    public static native void onExit();

    /** Answers a Quick login, as its SDK does when the player signs in later. */
    public static void answerQuickLogin(String uid, String userName, String token, String appId) {
        onQuickLogin(true, uid, userName, token, appId, "");
    }
}
