/*
 * Shows two popups of the faction war: random enemies to fight, and the ranking. A reply with
 * enemies is unpacked into m_records, with a Hero built for each filled slot, and Refresh sizes
 * the row list to it. A tap on a row's fight button copies that record's heroes into
 * FactionFightEnemyDataManager, requests the fight and sets the scene type. Rows keep pointers
 * into m_records, so a change to that vector has to be followed by Refresh before a row is used
 * again.
 */
#include "View/FactionWar/FactionFightRandEnemyView.h"

#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kRefresh = 2626739, kTablePanel = 2626743, kBackground = 158 };
enum RowTag {
    kName = 2627117,
    kFactionName = 2627192,
    kFightPower = 2626770,
    kFight = 411,
    kLevel = 2627181,
    kHead = 2627207,
};
enum RankTag { kRankBackground = 1, kRankClose = 2627454 };
// The place is the index here and in kRankScores: the first row has its name in 2627348 and its
// score in 2627351.
constexpr int kRankNames[FactionFightRankListView::kPlaces] = {2627348, 2627359, 2627370, 2627382, 2627395,
                                                               2627407, 2627417, 2627429, 2627439, 2627451};
constexpr int kRankScores[FactionFightRankListView::kPlaces] = {2627351, 2627361, 2627372, 2627384, 2627397,
                                                                2627409, 2627419, 2627431, 2627441, 2627453};
constexpr float kHeadScale = 0.6F;
constexpr ScrollBorderLook kCovers{.top = "n_bg_zhezhao_faction_enemy_up.png",
                                   .bottom = "n_bg_zhezhao_faction_enemy_down.png"};
}  // namespace

void FactionFightRandEnemyCellView::InitView(const _tagFACTION_ENEMY_HERO_INFO_CLIENT* record) {
    m_record = record;
    // A null record leaves the earlier texts on the row, but OnEventFight then returns at once.
    if (!record) return;
    SetText(kName, record->name);
    SetText(kFactionName, record->factionName);
    SetNumber(kFightPower, record->fightPower);
    SetNumber(kLevel, record->level);
    Get(kHead).removeAllChildren();
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(record->headId, kHeadScale));
}

void FactionFightRandEnemyCellView::OnEventFight() {
    if (!m_record) return;
    FactionFightEnemyDataManager& fight = *FactionFightEnemyDataManager::singleton();
    fight.ClearData();
    // No HP is read for a random enemy, so kFullHp is given; a room's defender takes his from the
    // room instead.
    fight.SetHpPercent(FactionFightEnemyDataManager::kFullHp);
    // Empty slots go in as null together with their number, so the filled ones keep their
    // positions.
    for (size_t slot = 0; slot < kTeamSize; ++slot) fight.AddHero(m_record->heroes[slot].get(), slot);
    PackSend::singleton()->SendRequestFight(eSceneType::FactionWar, 0, false, m_record->roleId,
                                            FACTION_FIGHT_TYPE::RandEnemy, m_record->teamId);
    Scene::singleton()->setSceneType(eSceneType::FactionWar);
}

void FactionFightRandEnemyCellView::OnTap(int tag) {
    if (tag == kFight) OnEventFight();
}

void FactionFightRandEnemyView::InitView() {
    ClearRandEnemyData();
    if (!m_table) {
        m_table = RowList<FactionFightRandEnemyCellView>::In(
            Get(kTablePanel), [this](FactionFightRandEnemyCellView& row, int index) {
                row.InitView(ElementAt(m_records, static_cast<size_t>(index)));
            });
        AddScrollViewTopBottomBorder(*m_table, kCovers);
    }
    Refresh();
}

void FactionFightRandEnemyView::InitData(const Received<MSG_CG_FACTION_GET_RAND_ENEMY_G2C>& reply) {
    ClearRandEnemyData();
    // The old records are gone by now, so a failed reply shows an empty list.
    if (reply->result == 0) {
        for (const auto& record : reply.Records<_tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET>(reply->count))
            AddRandEnemyInfo(&record);
    }
    Refresh();
}

void FactionFightRandEnemyView::AddRandEnemyInfo(const _tagCLIENT_FACTION_ENEMY_TEAM_INFO_PACKET* record) {
    if (!record) return;
    _tagFACTION_ENEMY_HERO_INFO_CLIENT enemy{.roleId = record->roleId,
                                             .name = record->name.str(),
                                             .factionName = record->factionName.str(),
                                             .level = record->level,
                                             .headId = record->headId,
                                             .teamId = record->teamId};
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        // Id 0 marks an empty slot: its Ref stays null and adds nothing to fightPower. Heroes of
        // 300 and 200 in slots 0 and 2 give 500.
        if (record->heroes[slot].id == 0) continue;
        Ref<Hero> hero = makeRef<Hero>();
        hero->SerializeInfo(record->heroes[slot]);
        enemy.fightPower += hero->GetFightPower();
        enemy.heroes[slot] = hero;
    }
    m_records.push_back(std::move(enemy));
}

void FactionFightRandEnemyView::Refresh() {
    if (m_table) m_table->SetCount(static_cast<int>(m_records.size()));
}

void FactionFightRandEnemyView::OnTap(int tag) {
    if (tag == kBackground) GuiMgr::Close<FactionFightRandEnemyView>();
    if (tag == kRefresh) {
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_GET_RAND_ENEMY_G2C::kKey});
        PackSend::singleton()->SendFactionGetRandEnemy();
    }
}

void FactionFightRankListView::InitData(const Received<MSG_CG_FACTION_GET_RANK_LIST_G2C>& reply) {
    if (reply->result == 0) {
        // Rows are appended, so InitView has to empty m_rows before a new reply, or the old
        // ranking would stay in front.
        for (const auto& row : reply.Records<_tagFACTION_FIGHT_RANK_PACKET>(reply->count)) m_rows.push_back(row);
    }
    RefreshShow();
}

void FactionFightRankListView::RefreshShow() {
    // With three rows only places 0 to 2 are written and the other labels keep their text; from
    // the eleventh row on nothing is shown.
    for (size_t place = 0; place < std::min(kPlaces, m_rows.size()); ++place) {
        SetText(kRankNames[place], m_rows[place].factionName.str());
        SetNumber(kRankScores[place], m_rows[place].score);
    }
}

void FactionFightRankListView::OnTap(int tag) {
    if (tag == kRankBackground || tag == kRankClose) GuiMgr::Close<FactionFightRankListView>();
}
