#pragma once

#include "Model/Climb/ClimbRecord.h"
#include "View/Framework/GameUILayer.h"

#include <array>

struct MSG_CG_ZOREVEVADID_OPENBOX_G2C;
class LightObjectView;

// Where the climb stands: the stage s to fight next, or, with a pending box, the passed stage s whose box waits to be
// opened. s is 16 once every stage is passed and every box opened.
struct ClimbNavigator {
    int stage = 1;
    bool boxPending = false;

    bool operator==(const ClimbNavigator&) const = default;
};

// The climb's map: fifteen stages, each with a box to open before the next one can be fought. It stays in memory
// during its battles and comes back after them.
class ZorevEvadidView : public Screen<ZorevEvadidView> {
public:
    static constexpr int kStages = 15;

    ZorevEvadidView()
        : Screen({.name = "ZorevEvadidView",
                  .type = eUITYPE::ZorevEvadid,
                  .layout = "ZorevEvadid.json",
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .scene = eSceneType::ZorevEvadid,
                  .origin = {eSceneType::ZorevEvadid},
                  .closeSound = true}) {}

    // From the role's stored progress.
    static ClimbNavigator GetNavigatorPos();
    // Drops the records that contradict the progress: a stage before the current one that is not passed, the current
    // one passed, and any after it.
    static void ResolveDeviceRecordDataConsistency(NWRcdT<NWRcdFile_1_1>& record);
    static bool IsEnenmyAllDeadInRecord(const NWRcdFile_1_1::_STAGE_RECORD* record);
    // The coins a box gives at the role's level and VIP level.
    static uint32_t PreviewCoins(uint32_t coinBase);
    static uint32_t GetVipAddCoinPercent(uint8_t vip);

    uint32_t GetSelectedBattleID() const;
    int GetSelectedStageIdx() const { return m_selected; }

    void UpdateNavigator();
    void UpdateStageStatus();
    void UpdateBoxStatus();
    void OpenBoxSuccess(const MSG_CG_ZOREVEVADID_OPENBOX_G2C& reply);
    void Reset();
    void ResetScrollPosition();
    void ReceiveCurStageEnemyTeam(const NWRcdFile_1_1::_STAGE_RECORD& record);
    void OnPopFromMemory() {}

    void PutAside(UI_MEMORY_OPEN_TAG& memory) override;
    bool BringBack(UI_MEMORY_OPEN_TAG& memory) override;
    void onEnter() override;

private:
    bool init() override;
    void OnTap(int tag) override;

    void InitStageBoxPos();
    void InitStageBoxStatus();
    void SetNavigator();
    void SetMapWidth();
    void ScrollMapToCurrentRight();
    void UpdateResetRemainTimes();

    void OnEvent_StageClicked(int stage);
    void OnEvent_BoxClicked(int stage);
    void OnEvent_SelectTeam();
    void ResetProgress();
    void OpenBoxSuccessCallBack(uint32_t coins, uint32_t itemId, uint32_t itemCount);
    void OpenRewardUI(uint32_t coins, uint32_t itemId, uint32_t itemCount, uint32_t stoneBase, bool preview) const;

    void ShowStageBaseInfo(int stage, const NWRcdFile_1_1::_STAGE_RECORD* record);
    void ShowCurStageInfo();
    void ShowPassedStageInfo(int stage);
    void ClearTeamHeroHeads();
    void ShowEnemyHead(size_t panel, const NWRcdFile_1_1::_ENEMY_HERO_RECORD& enemy);

    Widget& StageButton(int stage) const;
    Widget& Box(int stage) const;

    ClimbNavigator m_navigator;
    int m_selected = 1;
    int m_askedStage = 0;  // the stage whose enemy team is awaited, or 0
    int m_openingBox = 0;
    std::array<uint32_t, 4> m_boxReply{};
    float m_keptWidth = 0;
    Weak<LightObjectView> m_target;
};
