#pragma once

#include <optional>

#include "Model/Ranking/RankingListManager.h"
#include "View/Framework/RowList.h"

class LightObjectView;

// One row of a ranking: the place or its medal, the head or badge, the level, the name and the ranking's value.
class RankingCellView : public Screen<RankingCellView> {
public:
    RankingCellView() : Screen({.name = "RankingCellView"}) {}

    void InitView(int index, RankingList_Type type);
    void InitView(int index, RankingList_Type_Faction type);

private:
    void ShowPlace(int index);
    void OnTap(int /*tag*/) override {}  // the row's own widgets do nothing
};

using RankingTabelView = RowList<RankingCellView>;

enum class RankingBar : uint8_t { Personal = 0, Faction = 1 };

// The four player rankings and the two faction rankings, paged with arrows. The lists are the model's; they are asked
// for anew at each opening and dropped at the close.
class RankingListView : public Screen<RankingListView> {
public:
    RankingListView()
        : Screen({.name = "RankingListView", .type = eUITYPE::RankingList, .stack = Stack::Back, .closeSound = true}) {}

    // The lists go, and the title bar's panels come back.
    static void BeforeClose();

    void InitView(RankingList_Type type);
    void InitView(RankingList_Type_Faction type);

    RankingList_Type getRankingType() const { return m_type; }
    RankingList_Type_Faction getFactionRankingType() const { return m_factionType; }
    RankingBar getRightBarType() const { return m_bar; }
    RankingTabelView* getRankingTabel() const { return m_list.get(); }
    // A copy of the entry whose card was asked for.
    const std::optional<RankingList>& getRankingInfo() const { return m_entry; }
    void setRankingInfo(const std::optional<RankingList>& entry) { m_entry = entry; }
    // The arena rank whose card was asked for; the card reads the contestant from the model.
    std::optional<uint32_t> getArenaConInfo() const { return m_arenaRank; }
    void setArenaConInfo(std::optional<uint32_t> rank) { m_arenaRank = rank; }

    // Row counts as shown.
    static size_t RowCount(RankingList_Type type);
    static size_t FactionRowCount();

private:
    bool init() override;
    void OnTap(int tag) override;
    void ShowList(int count);
    void ShowTitles(std::string left, std::string middle, std::string right, bool first, bool last);
    void Move(int step);
    void SelectBar(RankingBar bar);
    void ShowInfo(int index);

    RankingList_Type m_type = RankingList_Type::Arena;
    RankingList_Type_Faction m_factionType = RankingList_Type_Faction::Level;
    RankingBar m_bar = RankingBar::Personal;
    Ref<RankingTabelView> m_list;
    Weak<LightObjectView> m_light;
    std::optional<RankingList> m_entry;
    std::optional<uint32_t> m_arenaRank;
};

// Opens the screen and asks for the five lists; below its level, a tip instead.
bool OpenRankingListView();
