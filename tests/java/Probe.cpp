// Makes every host call once, through the host that libmelquin has installed: most have no caller in the game.

#include <jni.h>

#include "Platform/Channel/Channel.h"
#include "Platform/ChannelCalls.h"
#include "Platform/HostEvents.h"
#include "Platform/JNIUtil.h"
#include "kits/PluginScript.h"

namespace {

// Deduces the parameter types from the function pointer and passes a value-initialised object for
// each: zero, false, an empty string or an empty optional. References and const are stripped
// first, since a reference cannot be made from empty braces. The temporaries live until the call
// returns.
template <class Result, class... Arguments>
void CallWithDefaults(Result (*function)(Arguments...)) {
    function(std::remove_cvref_t<Arguments>{}...);
}

// The comma fold makes the calls one after another, in the order of the list.
void CallEach(auto... functions) {
    (CallWithDefaults(functions), ...);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_FullHostTest_callEverything(JNIEnv*, jclass) {
    // The results are dropped; the point is that each call gets through with default arguments.
    CallEach(appVersionJNI, getUDIDJNI, setActivityIndicatorVisibilityJNI, openEMailJNI, networkReachabilityJNI,
             getSDCardPathJNI, reCreateVerifyXmlJNI, playVideoJNI, closeNoticeViewJNI, setClickJNI, showNoticeViewJNI,
             filterEmojiChar, addLocalNotification, removeLocalNotification, playOpeningVideoJNI,
             SetCopyTextContentsJNI, purchaseProductJNI, doQihoLoginJNI, doQihooQuitJNI, doQihooSwitchAccountJNI,
             doQihooPayJNI, setQihooUserIdJNI, QihoosetNotifyUriJNI, QihoosetProductIdJNI, QihoosetProductNameJNI,
             QihoosetAppUserIdJNI, QihoosetAppUserNameJNI, QihoosetAppNameJNI, QihoosetMoneyAmountJNI,
             QihoosetAppExtJNI, QihoosetAppOrderIdJNI, ucSDKLogin, ucSDKLogOut, ucSDKIsLogin, ucSDKGetSID, UCpayJNI,
             UCSubmitDataJNI, XiaomiSDKLongin, MiSDKIsLogin, XiaomiOnExit, Xiaomipay, setXiaomiMiBuyInfo,
             setXiaomimBundle, MeituSDKLogin, MeituSDKOnexit, MeituwdSwitchAccount, MeituSDKisLogin, MeituSDKpay,
             WandouSDKLogin, WandouSDKLogout, WandouSDKisLogin, WandouSDKpay, LianxiangSDKLogin, LianxiangSDKLogout,
             LianxiangSDKIslogin, LianxiangSDKStartPay, VIVOSDKlogin, VIVOSDKLogout, VIVOSDKSwitchAccountLogin,
             VIVOSDKisLogin, VIVOSDKPay, vivoAccountreportRoleInfo, AnzhiSDKLogin, AnzhiSDKLogout, AnzhiSDKIsLogin,
             AnzhiSDKPay, HuaweiSDKLogin, HuaweiSDKPay, HuaweiSaveRoleInfo, IsLogin, SDKLogin, SDKLogout,
             SDKdoSwitchAccount, GfanSKpay, CoolpadSDKPay, GetMeizuSDKOrderInfo, callPayForIvra, callLoginForIvra,
             callIsLoginForIvra, callLogoutForIvra, callPayForAli, callPayAmountForAli);
}

// Sends text that is hard to convert: empty, absent, a character outside the basic plane, an
// invalid byte and a sequence cut short. The amount of minus five billion does not fit in 32 bits.
// The answer is true only if every check in the chain holds.
extern "C" JNIEXPORT jboolean JNICALL Java_FullHostTest_passAwkwardValues(JNIEnv*, jclass) {
    setXiaomimBundle("", "级", "𠮷", std::nullopt, "a\xFF", "b\xE7\xBA", "c");
    UCpayJNI(true, 0.5f, -7, "a", "b", "c", "d", "e", "f");
    WandouSDKpay(-5'000'000'000, "a", "b");
    CoolpadSDKPay(3, 0.25, "a", "b", "c");
    return filterEmojiChar("é级😀𠮷") == "é级𠮷" && appVersionJNI() == "1.0.0.0" && !getSDCardPathJNI() &&
           networkReachabilityJNI() && !ucSDKIsLogin();
}

// Expects the fallback answers: text comes back unchanged, there is no version and the network
// counts as unreachable.
extern "C" JNIEXPORT jboolean JNICALL Java_FullHostTest_getsDefaults(JNIEnv*, jclass) {
    playVideoJNI();
    return filterEmojiChar("text") == "text" && !appVersionJNI() && !networkReachabilityJNI();
}

extern "C" JNIEXPORT void JNICALL Java_ChannelLoginTest_scriptChannel(JNIEnv*, jclass) {
    // The channel number travels as text. The scripted user logs in successfully as u77; fields
    // that are not named keep their defaults.
    host_events::ScriptPlugins(
        {.customParam = std::to_string(kChannelVivo),
         .user = kits::UserPluginScript{.userId = "u77", .loginResult = kits::UserActionResultCode::kLoginSuccess}});
}
