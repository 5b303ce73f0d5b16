/*
 * Shows one player's card: head, name, levels, places, power and line-up. InitTeamInfo merges two
 * sources, an arena contestant and an entry of the ranking list, either of which may be absent.
 * Replies that arrive later overwrite single numbers, and the best place is merged with the text
 * already on show. The selection lives in the ranking list view and is dropped when the card
 * closes.
 */
#include "View/Ranking/RankingInfoView.h"

#include "Common/Format.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Hero/Hero.h"
#include "Render/Sprite.h"
#include "View/Framework/GuiMgr.h"
#include "View/Ranking/RankingListView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/StaticControl.h"

namespace {
enum Tag {
    kHead = 112,
    kRoleLevel = 113,
    kName = 114,
    kArenaPlace = 115,
    kBestPlace = 116,
    kPowerPlace = 117,
    kPower = 118,
    kLevelPlace = 119,
    kLevel = 120,
    kVipPlace = 121,
    kVip = 122,
    kFirstHero = 123,  // shows the last line-up position; 127 the first
};

// Stands for place 0, no known place. UpdateCurDetailInfo compares the label with this text, so
// both writers must use it.
constexpr const char* kUnranked = "5000+";
constexpr float kHeadScale = 0.53F;
constexpr Vec2 kHeadShift{3, 0};
constexpr float kHeroScale = 0.58F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;

// The best place: that field, or the arena place when it is 0; the smaller of it and the arena place.
std::string BestPlaceText(uint32_t best, uint32_t place) {
    // Best 0 and place 40 give 40; best 12 and place 40 give 12; best 90 and place 40 give 40; two
    // zeros give the unranked text.
    if (best == 0) best = place;
    const uint32_t shown = place != 0 ? std::min(best, place) : best;
    return shown != 0 ? StringWithFormat("%d", shown) : kUnranked;
}
}  // namespace

void ShowEnmyInfo(const ArenaContestant* contestant) {
    // The callback keeps the bare pointer, so the contestant must live until the card is
    // initialised. Null is allowed.
    GuiMgr::Open<RankingInfoView>([contestant](RankingInfoView& card) { card.InitView(contestant); });
}

void RankingInfoView::AfterClose() {
    if (RankingListView* list = GuiMgr::Find<RankingListView>()) {
        // A selection left behind would override the contestant passed to the next card.
        list->setRankingInfo(std::nullopt);
        list->setArenaConInfo(std::nullopt);
    }
}

void RankingInfoView::touchEvent(Widget* sender, TouchPhase phase) {
    // A finished touch on any widget that reports here closes the card.
    if (phase != TouchPhase::Ended) return;
    logInfo("RankingInfoView----%d", sender->getTag());
    GuiMgr::Close<RankingInfoView>();
}

void RankingInfoView::InitTeamInfo(const ArenaContestant* contestant) {
    const RankingListView* list = GuiMgr::Find<RankingListView>();
    const std::optional<uint32_t> rank = list ? list->getArenaConInfo() : std::nullopt;
    // A rank chosen in the list replaces the argument, even with null when the arena has nobody at
    // that rank; the list entry must then fill the card alone.
    if (rank) contestant = ArenaManager::singleton()->GetContestantInRanking(*rank);
    const std::optional<RankingList> entry = list ? list->getRankingInfo() : std::nullopt;

    uint32_t headCode = 0;
    uint32_t place = 0;
    uint32_t best = 0;
    uint32_t level = 0;
    uint32_t power = 0;
    uint32_t vip = 0;
    std::string name;
    if (contestant) {
        ShowPlaces(contestant->roleId);
        headCode = contestant->headCode;
        place = contestant->rank;
        best = contestant->bestRank;
        level = contestant->level;
        name = contestant->name;
        power = ArenaManager::GetFightValue(*contestant);
    }
    // The entry fills only what the contestant left at 0 or empty: level 50 from the arena stays,
    // whatever the entry says. VIP is the exception, as it comes from the entry alone and is 0
    // without one.
    if (entry) {
        ShowPlaces(entry->getRoleID());
        if (headCode == 0) headCode = entry->getHeadCode();
        if (level == 0) level = entry->getRoleLvl();
        if (name.empty()) name = entry->getName();
        if (power == 0) power = entry->getFightPower();
        vip = entry->getVIPLvl();
    }
    SetNumber(kVip, vip);
    SetNumber(kPower, power);
    SetNumber(kLevel, level);
    SetNumber(kRoleLevel, level);
    SetText(kName, name);
    SetText(kBestPlace, BestPlaceText(best, place));
    // Without a place the label keeps its present text.
    if (place > 0) SetNumber(kArenaPlace, place);
    ShowHead(headCode);
    // The entry holds no line-up, so the heroes need a contestant.
    if (contestant) ShowHeroes(*contestant);
}

// Looks the player up in three rankings; where the place is not above 0, the label is left as it
// was.
void RankingInfoView::ShowPlaces(uint32_t roleId) {
    const RankingListManager& rankings = *RankingListManager::singleton();
    const auto show = [&](int tag, RankingList_Type type) {
        const int place = rankings.GetRankingListPlace(type, roleId);
        if (place > 0) SetNumber(tag, place);
    };
    show(kLevelPlace, RankingList_Type::Level);
    show(kVipPlace, RankingList_Type::Vip);
    show(kPowerPlace, RankingList_Type::FightPower);
}

void RankingInfoView::ShowHead(uint32_t headCode) {
    Widget& panel = Get(kHead);
    // The sprite is added under the panel's own tag, so a repeated call finds the old head here
    // and replaces it instead of stacking a second one.
    panel.removeNodeByTag(kHead);
    Sprite* head = StaticControl::createMaskedSprite(Sprite::create(Hero::GetHeroHeadName(headCode)),
                                                     "n_bg_player2.png", kHeadScale);
    if (!head) return;
    head->setAnchor({0.5F, 0.5F});
    head->setPosition(panel.getLocalBox().center() + kHeadShift);
    panel.addNode(head, 0, kHead);
}

void RankingInfoView::ShowHeroes(const ArenaContestant& contestant) {
    for (size_t position = 0; position < kTeamSize; ++position) {
        // Runs backwards: with a team of five, position 0 goes to tag 127 and position 4 to 123.
        const int tag = kFirstHero + static_cast<int>(kTeamSize - 1 - position);
        const uint32_t heroId = contestant.heroIds[position];
        if (heroId == 0) {
            Place<Node>(tag, nullptr);
            continue;
        }
        const _tagSERVER_HERO_INFO& hero = contestant.HeroRecordOf(heroId);
        HeroHeadView* head =
            Place(tag, HeroHeadView::AddHeroHead({heroId, hero.level, hero.star, hero.quality}, heroId, kHeroScale));
        if (head) head->ScaleStar(kStarScale, kStarShift);
    }
}

// Refreshes level, VIP and the three places; name, head, power and line-up stay as InitTeamInfo
// left them.
void RankingInfoView::SetRankingData(const RankingListPacket& packet) {
    const RankingList entry(packet);
    SetNumber(kRoleLevel, entry.getRoleLvl());
    ShowPlaces(entry.getRoleID());
    SetNumber(kVip, entry.getVIPLvl());
    SetNumber(kLevel, entry.getRoleLvl());
}

void RankingInfoView::UpdateCurDetailInfo(const MSG_CG_CHAR_CURDETAILINFO_G2C& detail) {
    SetNumber(kVip, detail.vipLevel);
    SetNumber(kPower, detail.fightPower);
    // The label is the only store of the best place, so the present value is read back from its
    // text.
    const std::string shown = Get<TextWidget>(kBestPlace).getText();
    const uint32_t best = detail.bestPlace;
    // The unranked text must be caught first, as strtoul would read its leading digits as place
    // 5000.
    uint32_t current = shown == kUnranked ? 0 : static_cast<uint32_t>(std::strtoul(shown.c_str(), nullptr, 10));
    if (current == 0) current = best;
    // The smaller place wins, and 0 counts as unknown: 40 on show and 12 received give 12, 8 and
    // 12 keep 8, 40 and 0 keep 40.
    const uint32_t value = best == 0 || best >= current ? current : best;
    SetText(kBestPlace, value != 0 ? StringWithFormat("%d", value) : kUnranked);
    SetNumber(kRoleLevel, detail.level);
}
