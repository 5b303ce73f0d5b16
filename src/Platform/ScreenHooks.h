#pragma once

#include <string>

// All that the platform layer asks of the screens. Each does nothing while its screen is closed.
namespace screen_hooks {

// The opening comics are found among the scene's children by these.
inline constexpr int kFirstComicTag = 1045;
inline constexpr int kSecondComicTag = 2283;

bool IsLaunchScreenOpen();
// False until the root view exists.
bool IsFirstStart();

// Fills in the account, empties the password and turns the main button to "enter game".
void ShowChannelAccount(const std::string& account);
void RemoveVideoMask();
void RemovePayMask();
void RemoveOpeningAnimations();
void CloseWaitOverlay();
void ShowTip(const std::string& text);

void BackToLaunchScreen();
void EnterGameViewShortly();

}  // namespace screen_hooks
