#pragma once

#include "Model/Protocol/Faction.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

class FactionExploreInfo;

// A row of the exploration list: the creator's name and level, on a brighter plate when chosen.
class FactionExploreCellView : public Screen<FactionExploreCellView> {
public:
    FactionExploreCellView() : Screen({.name = "FactionExploreCellView"}) {}

    void InitView(size_t index);
};

// The explorations open to the player, the player's own last, and the three houses of the one chosen: fight a house,
// open the chest of a house won, create the player's own with a key and invite members to it.
class FactionExploreView : public Screen<FactionExploreView> {
public:
    FactionExploreView()
        : Screen({.name = "FactionExploreView",
                  .type = eUITYPE::FactionExplore,
                  .stack = Stack::Back,
                  .origin = {eSceneType::Explore}}) {}

    void InitView();
    // Sorts the list and fills it again. The current exploration stays, looked up by its creator.
    void Refresh();
    void ChangeChooseFlag(size_t index);
    void SetCreatePanelVisible();
    void SetHouseChallengeEffect();
    void SetHousePanelTouched();
    void SetInviteBtnState();
    void JudgePrizeHouse();
    void JudgeExploreReceiveAllPrize();
    void UpdateExploreBaseInfo();
    void CreateSelfExploreInfo();
    void OpenEnemyInfoView(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& msg);
    void RemindHouseState(uint8_t house);
    // The next fill of the list makes its last exploration current, as the first does.
    void SetFilledOnce(bool filled) { m_filledOnce = filled; }

    // Null when there is none, or it has gone and the list is empty.
    FactionExploreInfo* ChosenExploration();
    uint8_t GetChosenHouse() const { return m_house; }

    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnRowTapped(int index);
    void OnEventClickedHouse(uint8_t house);
    void OnEventCreateBtn();
    void OnEventClickedInviteBtn();
    void OnEventClickedRuleBtn();
    void OpenPrize(uint8_t house);
    void MakeCurrent(const FactionExploreInfo* exploration);
    bool IsOwn(const FactionExploreInfo& exploration) const;

    RowList<FactionExploreCellView>* m_table = nullptr;
    uint32_t m_currentCreator = 0;
    bool m_hasCurrent = false;
    uint8_t m_house = 1;
    bool m_filledOnce = false;
    float m_gathered = 0;
};

// Opens the exploration screen, or raises the open one. False when it was open already.
bool OpenFactionExploreView();
