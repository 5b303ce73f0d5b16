#pragma once

#include "View/Framework/GameUILayer.h"

class Friend;

// The rules of the friend copy, one paragraph a rule.
class FriendCopyRuleView : public Screen<FriendCopyRuleView> {
public:
    FriendCopyRuleView()
        : Screen({.name = "FriendCopyRuleView",
                  .type = eUITYPE::FriendCopyRule,
                  .guideLimit = true,
                  .unique = true,
                  .z = 500}) {}

    void InitContent();
    void ShowContent();
    static void ShowRule();

private:
    void OnTap(int tag) override;
};

// A friend's line-up, over the friend copy; any touch closes it.
class FriendTeamInfoView : public Screen<FriendTeamInfoView> {
public:
    FriendTeamInfoView()
        : Screen({.name = "FriendTeamInfoView", .type = eUITYPE::FriendTeamInfo, .unique = true, .z = 20}) {}

    void InitView(Friend* shown);
    void InitTeamInfo(Friend* shown);
    void touchEvent(Widget* sender, TouchPhase phase) override;
};

// What serving others as friendly army brought.
class FriendArmyPrizeView : public Screen<FriendArmyPrizeView> {
public:
    FriendArmyPrizeView() : Screen({.name = "FriendArmyPrizeView", .guideLimit = true, .unique = true, .z = 20}) {}

    void InitView(uint32_t diamonds, uint32_t silver);

private:
    void OnTap(int tag) override;
};

// Over the battle, when the army that fought first has fallen: the next brings on the other.
class FriendArmyFightingLoseView : public Screen<FriendArmyFightingLoseView> {
public:
    FriendArmyFightingLoseView()
        : Screen({.name = "FriendArmyFightingLoseView", .guideLimit = true, .unique = true, .z = 50}) {}

    void OnEvent_Next();

private:
    void OnTap(int tag) override;
};
