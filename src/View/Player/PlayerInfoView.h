#pragma once

#include "View/Framework/GameUILayer.h"

class PlayerExchangeCodeView;

// The role's head, name, level, experience and id, and the way to renaming, heads, settings, feedback and codes.
class PlayerInfoView : public Screen<PlayerInfoView> {
public:
    PlayerInfoView()
        : Screen({.name = "PlayerInfoView",
                  .type = eUITYPE::PlayerInfo,
                  .openStyle = UIStyle::Popup,
                  .dimTag = 96,
                  .unique = true,
                  .z = kZPopup}) {}

    void UpdateData();
    void UpdateHeroHead(uint32_t headCode);
    void UpdateHeroName(const std::string& name);
    void UpdateHeroLevel(uint32_t level);
    void UpdateExp();
    void UpdateMaxLevel();

    void close() override;
    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
};

// The role id as players see it: the same everywhere, and never sent to the server.
uint32_t ShownRoleId(uint32_t roleId);
