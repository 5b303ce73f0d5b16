package com.zarvo.melquin.utils;

import static com.zarvo.melquin.HostCalls.report;

/** The host's general services and its channel SDKs. Any thread may call the natives. */
public final class JNIUtil {
    private JNIUtil() {}

    // What the host tells and asks the game.

    public static native void setNetworkStateNative(int connected);
    public static native void resetVersionInSettingsNative(String version);
    public static native boolean isOpenNoticeNative();
    public static native void onVideoCompletionNative();
    public static native void removeVideoMask();
    public static native boolean removeFirstVideo();
    public static native void removeMask();
    public static native void nativeInitPlugins();
    public static native boolean isFunctionSupported(String name);
    public static native void nativeExist();
    public static native void SDKLogout();

    public static native void getQihooTokenken(String token);
    public static native void gethuaweiTokenken(String token);
    public static native void getSDKTokenken(String token);
    public static native void getTokenken(String token, String userId);
    public static native void GetWandouSession(String token, String userId);
    public static native void GetAnzhiSession(String session, String userId);
    public static native void GetXiaomiSession(String session, long userId);
    public static native void GetMeituSession(String session, long userId);

    public static native void y1(int productId, int status);
    public static native void SendorderID(String unused, String orderId);

    // The channels' keys, known once the game has been started.

    public static native String setAnzhiSDKAPPkey();
    public static native String setAnzhiSDKAppSecret();
    public static native String setHuaweiSDKAppID();
    public static native String setHuaweiSDKcpID();
    public static native String SetHuaweiSDKPayID();
    public static native String SetHuaweiSDKPublicKey();
    public static native String setHuaweiSDKPrivateKey();
    public static native String SetHuaweiSDKPayPrivateKey();
    public static native String SetCoolpadSDKPayPrivateKey();
    public static native String SetMeizuSDKAppkey();
    public static native String SetMeizuSDKSecretKey();

    // General services.

    public static String getAppVersionJNI() { report("getAppVersionJNI"); return "1.0.0.0"; }
    public static String getUDIDJNI() { report("getUDIDJNI"); return System.getProperty("melquin.device", ""); }
    public static boolean networkReachabilityJNI() { report("networkReachabilityJNI"); return true; }
    public static String getSDCardPathJNI() { report("getSDCardPathJNI"); return null; }
    public static void reCreateVerifyXmlJNI(String text) { report("reCreateVerifyXmlJNI", text); }
    public static void playVideoJNI() { report("playVideoJNI"); onVideoCompletionNative(); }
    public static void closeNoticeViewJNI() { report("closeNoticeViewJNI"); }
    public static void x1(int productId) { report("x1", productId); }
    public static void setClick(float x, float y) { report("setClick", x, y); }
    public static void setActivityIndicatorVisibilityJNI(boolean visible) {
        report("setActivityIndicatorVisibilityJNI", visible);
    }
    public static void openEMailJNI(String address, String subject, String body) {
        report("openEMailJNI", address, subject, body);
    }
    public static void showNoticeViewJNI(String url, int x, int y, int width, int height) {
        report("showNoticeViewJNI", url, x, y, width, height);
    }
    public static String filterEmojiCharJNI(String text) {
        report("filterEmojiCharJNI", text);
        return text.replaceAll("[\\x{1F000}-\\x{1FAFF}\\x{2600}-\\x{27BF}\\x{FE00}-\\x{FE0F}\\x{200D}]", "");
    }

    // The channel SDKs. A channel's own build fills in those that it has.

    public static void doQihooLoginJNI() { report("doQihooLoginJNI"); }
    public static void doQihooQuitJNI() { report("doQihooQuitJNI"); }
    public static void QihoodoSwitchAccountJNI() { report("QihoodoSwitchAccountJNI"); }
    public static void doQihooPayJNI(boolean flag) { report("doQihooPayJNI", flag); }
    public static void setQihooUserIdJNI(String text) { report("setQihooUserIdJNI", text); }
    public static void QihoosetNotifyUriJNI(String text) { report("QihoosetNotifyUriJNI", text); }
    public static void QihoosetProductIdJNI(String text) { report("QihoosetProductIdJNI", text); }
    public static void QihoosetProductNameJNI(String text) { report("QihoosetProductNameJNI", text); }
    public static void QihoosetAppUserIdJNI(String text) { report("QihoosetAppUserIdJNI", text); }
    public static void QihoosetAppUserNameJNI(String text) { report("QihoosetAppUserNameJNI", text); }
    public static void QihoosetAppNameJNI(String text) { report("QihoosetAppNameJNI", text); }
    public static void QihoosetMoneyAmountJNI(String text) { report("QihoosetMoneyAmountJNI", text); }
    public static void QihoosetAppExtJNI(String text) { report("QihoosetAppExtJNI", text); }
    public static void QihoosetAppOrderIdJNI(String text) { report("QihoosetAppOrderIdJNI", text); }
    public static void ucLogin() { report("ucLogin"); }
    public static void ucLogout() { report("ucLogout"); }
    public static boolean ucIsLogin() { report("ucIsLogin"); return false; }
    public static String ucGetSID() { report("ucGetSID"); return null; }
    public static void UCpay(boolean flag, float amount, int number, String roleId, String roleName, String roleLevel,
            String extra, String notifyUrl, String order) {
        report("UCpay", flag, amount, number, roleId, roleName, roleLevel, extra, notifyUrl, order);
    }
    public static void UCSubmitData(String server, String serverName, String accountId, String roleName,
            String roleLevel) {
        report("UCSubmitData", server, serverName, accountId, roleName, roleLevel);
    }
    public static void XiaomiLongin() { report("XiaomiLongin"); }
    public static void Xiaomipay() { report("Xiaomipay"); }
    public static void setXiaomiMiBuyInfo(int amount, String order, String extra) {
        report("setXiaomiMiBuyInfo", amount, order, extra);
    }
    public static void setXiaomimBundle(String diamonds, String vip, String roleLevel, String faction, String roleName,
            String roleId, String serverName) {
        report("setXiaomimBundle", diamonds, vip, roleLevel, faction, roleName, roleId, serverName);
    }
    public static boolean XiaomiIsLogin() { report("XiaomiIsLogin"); return false; }
    public static void XiaomiOnExit() { report("XiaomiOnExit"); }
    public static void MeituSDKLogin() { report("MeituSDKLogin"); }
    public static void MeituSDKOnexit() { report("MeituSDKOnexit"); }
    public static void MeituwdSwitchAccount() { report("MeituwdSwitchAccount"); }
    public static void MeituSDKpay(int amount, String order, String extra, String server) {
        report("MeituSDKpay", amount, order, extra, server);
    }
    public static boolean MeituSDKisLogin() { report("MeituSDKisLogin"); return false; }
    public static void WandouLogin() { report("WandouLogin"); }
    public static void WandouLogout() { report("WandouLogout"); }
    public static boolean WandouisLogin() { report("WandouisLogin"); return false; }
    public static void WandouSDKpay(long fen, String productName, String extra) {
        report("WandouSDKpay", fen, productName, extra);
    }
    public static void LianxiangSDKLogin() { report("LianxiangSDKLogin"); }
    public static void LianxiangSDKStartPay(int wareId, int amount, String order, String extra, String privateKey) {
        report("LianxiangSDKStartPay", wareId, amount, order, extra, privateKey);
    }
    public static boolean LianxiangSDKIslogin() { report("LianxiangSDKIslogin"); return false; }
    public static void LianxiangSDKLogout() { report("LianxiangSDKLogout"); }
    public static void VIVOSDKlogin() { report("VIVOSDKlogin"); }
    public static boolean VIVOSDKisLogin() { report("VIVOSDKisLogin"); return false; }
    public static void VIVOSDKLogout() { report("VIVOSDKLogout"); }
    public static void VIVOSDKSwitchAccountLogin() { report("VIVOSDKSwitchAccountLogin"); }
    public static void VIVOSDKPay(long fen, int roleLevel, String order, String accessKey, String productName,
            String description, String extra, String diamonds, String vip, String roleId, String roleName) {
        report("VIVOSDKPay", fen, roleLevel, order, accessKey, productName, description, extra, diamonds, vip, roleId,
                roleName);
    }
    public static void vivoAccountreportRoleInfo(String roleId, String roleLevel, String server, String roleName,
            String serverName) {
        report("vivoAccountreportRoleInfo", roleId, roleLevel, server, roleName, serverName);
    }
    public static void AnzhiSDKLogin() { report("AnzhiSDKLogin"); }
    public static void AnzhiSDKLogout() { report("AnzhiSDKLogout"); }
    public static boolean AnzhiSDKIsLogin() { report("AnzhiSDKIsLogin"); return false; }
    public static void AnzhiSDKPay(float amount, String productName, String extra) {
        report("AnzhiSDKPay", amount, productName, extra);
    }
    public static void HuaweiSDKLogin() { report("HuaweiSDKLogin"); }
    public static boolean isLogin() { report("isLogin"); return false; }
    public static void HuaweiSDKPay(String amount, String productName, String order, String extra) {
        report("HuaweiSDKPay", amount, productName, order, extra);
    }
    public static void saveRoleInfo(String roleLevel, String roleName, String server, String faction) {
        report("saveRoleInfo", roleLevel, roleName, server, faction);
    }
    public static void Login() { report("Login"); }
    public static void Logout() { report("Logout"); }
    public static void doSwitchAccount() { report("doSwitchAccount"); }
    public static void GfanSKpay(int amount, String productName, String extra) {
        report("GfanSKpay", amount, productName, extra);
    }
    public static void CoolpadSDKPay(int storeId, double amount, String extra, String order, String account) {
        report("CoolpadSDKPay", storeId, amount, extra, order, account);
    }
    public static void GetMeizuSDKOrderInfo(String order, String extra, String amount, String storeId,
            String productName) {
        report("GetMeizuSDKOrderInfo", order, extra, amount, storeId, productName);
    }
    public static void ivraPay(String order, int productId, float price, float fullPrice, int count, String productName,
            String extra) {
        report("ivraPay", order, productId, price, fullPrice, count, productName, extra);
    }
    public static void ivraLogin() { report("ivraLogin"); }
    public static boolean ivraIsLogin() { report("ivraIsLogin"); return false; }
    public static void ivraLogout() { report("ivraLogout"); }
}
