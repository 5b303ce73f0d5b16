#pragma once

#include "Model/Protocol/BattleTypes.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

class Friend;

// A friend in the friend copy's row of friends: touch it to see the line-up, choose it to fight beside.
class SocialCellInCopyView : public Screen<SocialCellInCopyView> {
public:
    SocialCellInCopyView() : Screen({.name = "SocialCellInCopyView"}) {}

    void InitView(unsigned int index);
    void OnEventRequest();
    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;

    uint32_t m_friendId = 0;
};

// The friend copy: the own line-up, the friendly army, the challenges left and the way to the stages.
class FriendCopyView : public Screen<FriendCopyView> {
public:
    FriendCopyView()
        : Screen({.name = "FriendCopyView",
                  .type = eUITYPE::FriendCopy,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .scene = eSceneType::FriendCopy,
                  .origin = {eSceneType::FriendCopy}}) {}

    void InitView();
    void InitTeamInfo();
    void InitFriendInfo();
    void UpdateRestTimes();
    void InitSocialListInfo();
    void OpenFriendTeamInfo(Friend* shown);
    void OpenPrizeView(uint32_t diamonds, uint32_t silver);
    void EventBuyChanglleNum();

private:
    void OnTap(int tag) override;
    void OnEvent_OpenTeamInfo();
    void OnEvent_OpenGuanKaMgrView();
    void OnEvent_GetPrize();
    void OnEvent_BuyTimes();
    void Event_Reset();
    void BuyChanglleNum();

    Weak<RowList<SocialCellInCopyView>> m_friends;
};

// The chosen friendly-army friend: null when none is chosen.
Friend* GetFriend();
void SetFriend(Friend* chosen);

// Opens the friend copy from the town, where the level allows it.
FriendCopyView* OpenFriendCopyView();
