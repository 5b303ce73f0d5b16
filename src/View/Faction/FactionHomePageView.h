#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/RowList.h"

// One event of the faction's news, as the page keeps it.
struct _tagFactionDynamicClient {
    uint32_t factionId = 0;
    uint32_t serial = 0;
    uint32_t time = 0;  // the decimal MMDDhhmm
    std::string text;
};

// One line of the news: month, day, time and what happened.
class FactionDynamicCellView : public Screen<FactionDynamicCellView> {
public:
    FactionDynamicCellView() : Screen({.name = "FactionDynamicCellView", .type = eUITYPE::None}) {}

    void InitView(const _tagFactionDynamicClient& entry);
};

// The page of the player's faction: its badge, level, building, notice and news, and the ways to the rest of it.
class FactionHomePageView : public Screen<FactionHomePageView> {
public:
    FactionHomePageView()
        : Screen({.name = "FactionHomePageView",
                  .type = eUITYPE::FactionHomePage,
                  .stack = Stack::Back,
                  .origin = {eSceneType::FactionMember}}) {}

    void InitData(const _tagCLIENT_FACTION_PART_PACKET& record) { m_info = record; }
    void InitView(FACTION_MEMBER_POWER_LEVEL powerLevel);
    bool InitDynamicData(const Received<MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C>& reply);
    void AddDynamic(const _tagFACTION_DYNAMIC_PART_PACKET& record, bool live);
    void BuildRefresh(const _tagFACTION_BUILD_PART_PACKET& build);
    // Shown one by one, 0.3 s apart, the last of the list first.
    void ShowEffctTextTips(std::vector<std::string> texts);
    void ChangeNotice(const std::string& notice);
    void ChangeTag(uint32_t headCode);
    uint32_t GetFactionTag() const { return m_info.headCode; }
    const std::string GetNotice() const;
    FACTION_MEMBER_POWER_LEVEL GetPowerLevel() const { return m_powerLevel; }
    const std::deque<_tagFactionDynamicClient>& GetDynamics() const { return m_dynamics; }

    void SetBuildEnable(bool enabled);
    std::string GetBuildCostText() const;
    static uint32_t GetBuildExpMax(uint32_t level);
    float GetBuildProGressPercent() const;

    void RefrshShowTreePoint();
    void RefrshShowDinnerPoint();
    void RefrshShowPrizePoint();
    // Starts the practice fight against the chosen member; without one nothing is sent.
    void FactionPK();
    // Nothing to do: the page shows what it showed before the battle.
    void OnPopFromMemory() {}

    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void ShowBuild();
    void RefreshDonation();
    void OnEventAdd();
    void OnEventChangeHeadPic();
    void SendRequestBuildFaction();

    _tagCLIENT_FACTION_PART_PACKET m_info;
    FACTION_MEMBER_POWER_LEVEL m_powerLevel = FACTION_MEMBER_POWER_LEVEL::None;
    std::deque<_tagFactionDynamicClient> m_dynamics;
    Ref<RowList<FactionDynamicCellView>> m_rows;
    float m_sinceRefresh = 0;
};
