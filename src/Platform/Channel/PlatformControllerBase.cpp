/*
 * Maps game events to platform calls: switching user, logging in, pausing, and showing or hiding
 * the logo. Events that merely need a logged-in user ask for the status first, so a guest or
 * logged-in user is not prompted again.
 */
#include "Platform/Channel/PlatformControllerBase.h"

#include "Platform/Channel/ChannelPlatform.h"
#include "Render/Sprite.h"
#include "View/GameView.h"

namespace {
constexpr int kInteractive = 1;
// Links showing and hiding: the logo is found again by this tag, so no pointer is kept.
constexpr int kLogoTag = -2258;
}

void PlatformControllerBase::OnSwitchUserOnLanchView() {
    m_platform.SwitchUser(kInteractive);
    // The launch view has no user to go on with, so a login follows the switch; in the game only
    // the switch is made.
    m_platform.Login(kInteractive);
}

void PlatformControllerBase::OnSwitchUserInGame() {
    m_platform.SwitchUser(kInteractive);
}

bool PlatformControllerBase::OnEnterGameOnLanchView() {
    // Read before Login, which may change the status; the result tells the caller how things stood
    // on entry.
    const bool loggedOut = m_platform.GetLoginStatus() == ChannelLoginStatus::LoggedOut;
    if (loggedOut) m_platform.Login(kInteractive);
    return loggedOut;
}

void PlatformControllerBase::OnVersionUpdated() {
    LoginIfLoggedOut();
}

void PlatformControllerBase::OnGameServerStatusUpdated() {
    LoginIfLoggedOut();
}

void PlatformControllerBase::OnGamePause() {
    m_platform.ShowPausePage();
}

void PlatformControllerBase::OnPlatformUserRegisterAndLoginTimeout() {
    m_platform.SwitchUser(kInteractive);
}

void PlatformControllerBase::OnHomeSceneCreate() {
    m_platform.NoticeHomeScene();
}

bool PlatformControllerBase::OnShowGameLogo() {
    const std::string image = m_platform.GetLogoImageName();
    Sprite* logo = image.empty() ? nullptr : Sprite::create(image);
    // Covers both a platform without a logo and an image that could not be loaded.
    if (!logo) return false;
    // Half the logo's own size: an image of 200 by 100 is placed at (100, 50).
    logo->setPosition(logo->getContentSize().center());
    GameView::singleton()->addChild(logo, 0, kLogoTag);
    return true;
}

void PlatformControllerBase::OnHideGameLogo() {
    GameView::singleton()->removeChildByTag(kLogoTag);
}

void PlatformControllerBase::OnGameViewEnter() {
    // Init runs only when Start reports that it is needed.
    if (!m_platform.Start()) m_platform.Init();
}

void PlatformControllerBase::LoginIfLoggedOut() {
    if (m_platform.GetLoginStatus() == ChannelLoginStatus::LoggedOut) m_platform.Login(kInteractive);
}
