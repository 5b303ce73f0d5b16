/*
 * Shows whether music and effects are on, flips them, and lets the player go to another account.
 * InitView fills the labels; each toggle changes SoundMgr, starts or stops the sound, stores the
 * choice in Settings and then redraws its own labels from SoundMgr, which holds the state shown.
 * The account name appears only when the channel does not do the login itself.
 */
#include "View/Player/PlayerChangeSysConfigView.h"

#include "Common/Msg.h"
#include "Common/Utf8.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Faction/FactionManager.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"

namespace {
enum Tag {
    kClose = 1,
    kEffectState = 11,
    kMusicState = 12,
    kAccountName = 13,
    kToggleEffect = 14,
    kToggleMusic = 15,
    kSwitchAccount = 16,
    kOutside = 17,
    kAccountTitle = 18,
    kEffectSwitch = 141,
    kMusicSwitch = 151,
};
enum Text : uint32_t {
    kOn = 10332,
    kOff = 10333,
    kTurnEffectsOff = 10334,
    kTurnEffectsOn = 10335,
    kTurnMusicOff = 10336,
    kTurnMusicOn = 10337,
};

constexpr size_t kShownAccountBytes = 9;

// A channel without a row in the table counts as one that does no login, so the account name is
// shown for it.
bool ChannelDoesLogin() {
    const _tagRES_SDK* channel = ParserManager::singleton()->Get_RES_SDK_Data(GameController::singleton()->getQuDao());
    return channel && channel->useLogin == 1;
}
}  // namespace

// The limit is in bytes, and the dots come on top of it. "player12345" has 11 bytes and becomes
// "player123..."; nine bytes or fewer stay as they are. Four characters of three bytes make 12, of
// which three characters are kept.
std::string ShortAccountName(const std::string& account) {
    if (account.size() <= kShownAccountBytes) return account;
    return std::string(CutUtf8(account, kShownAccountBytes)) + "...";
}

void PlayerChangeSysConfigView::InitView() {
    UpdateMusic();
    UpdateEffect();
    UpdateAccount();
}

void PlayerChangeSysConfigView::UpdateMusic() {
    const bool on = SoundMgr::singleton()->getIsPlayBgSound();
    // The switch names what a tap will do and the state what holds now, so the two texts are
    // opposites: with music on, they are kTurnMusicOff and kOn.
    SetText(kMusicSwitch, GetMSG(on ? kTurnMusicOff : kTurnMusicOn));
    SetText(kMusicState, GetMSG(on ? kOn : kOff));
}

void PlayerChangeSysConfigView::UpdateEffect() {
    const bool on = SoundMgr::singleton()->getIsPlayEffect();
    SetText(kEffectSwitch, GetMSG(on ? kTurnEffectsOff : kTurnEffectsOn));
    SetText(kEffectState, GetMSG(on ? kOn : kOff));
}

void PlayerChangeSysConfigView::UpdateAccount() {
    const bool shown = !ChannelDoesLogin();
    SetWidgetVisible(kAccountName, shown);
    SetWidgetVisible(kAccountTitle, shown);
    SetText(kAccountName, ShortAccountName(Account::singleton()->GetAccount()));
}

void PlayerChangeSysConfigView::ToggleMusic() {
    SoundMgr& sound = *SoundMgr::singleton();
    const bool on = !sound.getIsPlayBgSound();
    sound.setIsPlayBgSound(on);
    if (on) {
        sound.playBackground(SoundMgr::kMainMusic, true);
    } else {
        sound.stopBGMusic();
    }
    // The key stores that music is off, hence the negation: turning music on writes false.
    engine::Settings::instance().setBool(SoundMgr::kMusicOffKey, !on);
    UpdateMusic();
}

void PlayerChangeSysConfigView::ToggleEffect() {
    SoundMgr& sound = *SoundMgr::singleton();
    const bool on = !sound.getIsPlayEffect();
    sound.setIsPlayEffect(on);
    if (on) {
        sound.playEffect();
    } else {
        sound.stopAllEffect();
    }
    engine::Settings::instance().setBool(SoundMgr::kEffectsOffKey, !on);
    UpdateEffect();
}

void PlayerChangeSysConfigView::SwitchAccount() {
    ChannelPlatformSelector& channel = *ChannelPlatformSelector::singleton();
    // A channel platform has a user centre of its own, which switches accounts.
    if (channel.GetPlatform()) return ChannelPlatformSelector::ShowPlatformUserCenter();
    // From here on there is no channel platform. The steps use nothing of this view, so they do
    // not depend on it outliving the return to the launch frame.
    PaymentInterface::singleton()->accountSwitch();
    if (PlatformControllerBase* controller = channel.GetController()) controller->setGameStatusLj(false);
    GuiMgr::singleton()->OnBackLaunchFrame();
    FactionManager::singleton()->ReleaseExlporeMap();
    FactionManager::singleton()->ReleaseMemberMap();
}

void PlayerChangeSysConfigView::close() {
    GuiMgr::Close<PlayerChangeSysConfigView>();
}

void PlayerChangeSysConfigView::OnTap(int tag) {
    switch (tag) {
    case kClose:
    case kOutside: close(); break;
    case kToggleMusic: ToggleMusic(); break;
    case kToggleEffect: ToggleEffect(); break;
    case kSwitchAccount: SwitchAccount(); break;
    }
}
