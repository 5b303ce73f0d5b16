/*
 * Fills one ranked player's panel from two sources: the ranking entry held by ArenaManager gives
 * name, damage, level and head, and the reply gives the heroes. A member without a ranking entry
 * leaves the panel untouched.
 */
#include "View/ArenaMirror/ArenaMirrorTeamInfoView.h"

#include "Common/Format.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/Faction.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/PlayerHeadView2.h"

namespace {
enum Tag { kHead = 1, kName = 2, kDamage = 4, kFirstHero = 5, kLevel = 101 };
constexpr float kHeadScale = 0.5F;
constexpr float kHeroScale = 0.58F;
}  // namespace

void ArenaMirrorTeamInfoView::InitTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply) {
    const auto* entry = ArenaManager::singleton()->GetArenaMirrorContestantByID(reply.memberId);
    if (!entry) return;
    SetText(kName, entry->name.str());
    SetText(kDamage, StringWithFormat("%d", +entry->damage));
    SetText(kLevel, StringWithFormat("%d", entry->level));
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(entry->headCode, kHeadScale));
    // Records are laid out in reverse: the last one goes to tag 5 and record 0 to tag 5 +
    // kTeamSize - 1. The panel gets a null child before the id test, so a record with id 0 ends
    // without a head.
    for (size_t record = kTeamSize; record-- > 0;) {
        const int panel = kFirstHero + static_cast<int>(kTeamSize - 1 - record);
        Place<Node>(panel, nullptr);
        const _tagSERVER_HERO_INFO& hero = reply.heroes[record];
        if (hero.id == 0) continue;
        if (HeroHeadView* head =
                Place(panel, HeroHeadView::AddHeroHead(HeroLook(hero.id, hero.level, hero.star, hero.quality), kNoTag,
                                                       kHeroScale)))
            head->ScaleStar(1.5F, -5);
    }
}

void ArenaMirrorTeamInfoView::touchEvent(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Began) removeFromParent();
}
