#pragma once

#include <vector>

#include "View/FactionWar/FactionFightRoomView.h"
#include "View/Framework/RowList.h"

// A random enemy's row: names, level, head and the fight power of its five heroes.
class FactionFightRandEnemyCellView : public Screen<FactionFightRandEnemyCellView> {
public:
    FactionFightRandEnemyCellView() : Screen({.name = "FactionFightRandEnemyCellView"}) {}

    void InitView(const _tagFACTION_ENEMY_HERO_INFO_CLIENT* record);

private:
    void OnTap(int tag) override;
    void OnEventFight();

    const _tagFACTION_ENEMY_HERO_INFO_CLIENT* m_record = nullptr;  // the list's, which outlives its rows
};

// Members of other factions in the war, to fight one of them.
class FactionFightRandEnemyView : public Screen<FactionFightRandEnemyView> {
public:
    FactionFightRandEnemyView() : Screen({.name = "FactionFightRandEnemyView", .unique = true, .z = kZPopup}) {}

    void InitView();
    void InitData(const Received<MSG_CG_FACTION_GET_RAND_ENEMY_G2C>& reply);
    void AddRandEnemyInfo(const _tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET* record);
    void ClearRandEnemyData() { m_records.clear(); }
    void Refresh();
    const std::vector<_tagFACTION_ENEMY_HERO_INFO_CLIENT>& GetRecords() const { return m_records; }

private:
    void OnTap(int tag) override;

    std::vector<_tagFACTION_ENEMY_HERO_INFO_CLIENT> m_records;
    RowList<FactionFightRandEnemyCellView>* m_table = nullptr;
};

// The war's ranking: the first ten factions and their scores.
class FactionFightRankListView : public Screen<FactionFightRankListView> {
public:
    static constexpr size_t kPlaces = 10;

    FactionFightRankListView() : Screen({.name = "FactionFightRankListView", .unique = true, .z = kZPopup}) {}

    void InitView() { ClearData(); }
    void InitData(const Received<MSG_CG_FACTION_GET_RANK_LIST_G2C>& reply);
    void RefreshShow();
    void ClearData() { m_rows.clear(); }
    const std::vector<_tagFACTION_FIGHT_RANK_PACKET>& GetRows() const { return m_rows; }

private:
    void OnTap(int tag) override;

    std::vector<_tagFACTION_FIGHT_RANK_PACKET> m_rows;
};
