#pragma once

#include "View/Framework/GameUILayer.h"

// The music and effect switches, and the way to another account.
class PlayerChangeSysConfigView : public Screen<PlayerChangeSysConfigView> {
public:
    PlayerChangeSysConfigView()
        : Screen({.name = "PlayerChangeSysConfigView",
                  .type = eUITYPE::PlayerChangeSysConfig,
                  .unique = true,
                  .z = kZPopup}) {}

    void InitView();
    void UpdateMusic();
    void UpdateEffect();
    void UpdateAccount();

    void close() override;

private:
    void OnTap(int tag) override;
    void ToggleMusic();
    void ToggleEffect();
    static void SwitchAccount();
};

// An account name as the settings show it: at most nine bytes, never ending inside a character, then "...".
std::string ShortAccountName(const std::string& account);
