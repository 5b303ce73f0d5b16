/*
 * Fills the three mirror cards and starts a fight from one of them. InitView writes the two totals
 * and sends one request for each mirror, and InitMirrorInfo later fills a single card from a
 * reply. A tap on a fight button passes the hour and already-fought checks, then asks for the
 * mirror's defenders and opens the team screen aimed at that mirror. The same index, from 0 to
 * kArenaMirrors - 1, selects the card, the mirror in ArenaManager and the target.
 */
#include "View/ArenaMirror/ArenaMirrorView.h"

#include "Common/Msg.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/ArenaMirror.h"
#include "Model/Requests/PackSend.h"
#include "View/ArenaMirror/ArenaMirrorRankingListView.h"
#include "View/ArenaMirror/ArenaMirrorRuleView.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/TimeLostView.h"

namespace {

enum Tag { kDamage = 73, kPlace = 75, kRanking = 76, kShop = 81, kRules = 85 };

// The widget tags of one mirror's card. InitMirrorInfo writes to the first four, and OnTap
// compares a touched tag with fight.
struct Card {
    int head;
    int level;
    int name;
    int heroes[kTeamSize];
    int fight;
};
constexpr Card kCards[kArenaMirrors] = {
    {16, 195, 87, {133, 135, 137, 139, 141}, 63},
    {18, 197, 89, {155, 157, 159, 161, 163}, 67},
    {20, 199, 90, {177, 179, 181, 183, 185}, 71},
};

enum Text : uint32_t { kDamageLine = 11063, kPlaceLine = 11064, kFoughtAlready = 11076, kNotYetOpen = 11078 };

constexpr uint32_t kFirstHour = 5;
constexpr float kHeadScale = 0.8F;
constexpr float kHeroScale = 0.85F;

}  // namespace

void ArenaMirrorView::InitView() {
    ChangeDamageCount();
    ChangePlace();
    const ArenaManager& arena = *ArenaManager::singleton();
    for (uint8_t mirror = 0; mirror < kArenaMirrors; ++mirror)
        PackSend::singleton()->SendMirrorInfo(arena.GetMirrorIDByIndex(mirror), mirror);
}

void ArenaMirrorView::ChangeDamageCount() {
    SetText(kDamage, FormatMSG(kDamageLine, ArenaManager::singleton()->GetDamageCount()));
}

void ArenaMirrorView::ChangePlace() {
    SetText(kPlace, FormatMSG(kPlaceLine, ArenaManager::singleton()->GetPlace()));
}

void ArenaMirrorView::InitMirrorInfo(size_t card, const MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C& mirror) {
    // The index goes straight into kCards, so anything past the last card has to be turned away
    // first.
    if (card >= kArenaMirrors) return;
    const Card& tags = kCards[card];
    SetText(tags.name, mirror.name.str());
    SetText(tags.level, StringWithFormat("%d", mirror.level));
    if (PlayerHeadView2* head = Place(tags.head, PlayerHeadView2::AddPlayerHeadView2(mirror.headCode, kHeadScale)))
        head->setPosition(head->getPosition() + Vec2{0, 5});
    // Slot n of the reply goes to heroes[n]; counting down changes only the order in which the
    // heads are placed. The panel gets its null child before the id test, so an empty slot does
    // not keep the head of an earlier reply.
    for (size_t slot = kTeamSize; slot-- > 0;) {
        Place<Node>(tags.heroes[slot], nullptr);
        const uint32_t heroId = mirror.heroIds[slot];
        if (heroId == 0) continue;
        const HeroLook look(heroId, mirror.heroLevels[slot], mirror.heroStars[slot], mirror.heroQualities[slot]);
        if (HeroHeadView* hero = Place(tags.heroes[slot], HeroHeadView::AddHeroHead(look, kNoTag, kHeroScale)))
            hero->ScaleStar(1.5F, -5);
    }
}

void ArenaMirrorView::OnTap(int tag) {
    // The fight buttons' tags live in the card table, so they are searched before the switch over
    // the fixed tags. Tag 67, for example, is found in the second card and starts mirror 1.
    for (size_t mirror = 0; mirror < kArenaMirrors; ++mirror) {
        if (tag == kCards[mirror].fight) return OnEventClickedFightBtn(mirror);
    }
    switch (tag) {
    case kRanking:
        // The wait is opened first and names the message that answers the request sent next.
        TimeLostView::OpenTimeLostView({MSG_CW_ARENAMIRROR_RANKINGLIST_W2C::kKey});
        PackSend::singleton()->SendArenaMirrorRankingList();
        break;
    case kShop: break;  // the mirror's shop has no screen
    case kRules: ArenaMirrorRuleView::OpenArenaMirrorRuleView(getParent()); break;
    }
}

// Every hour from 05:00 on.
void ArenaMirrorView::OnEventClickedFightBtn(size_t mirror) {
    // The last four digits of the time are hour and minute, so the remainder by 10000 drops the
    // date and the division by 100 drops the minutes. 04:59 leaves 459 and gives hour 4, which is
    // refused; 05:00 leaves 500 and gives 5, which passes.
    const uint32_t hour = GameView::singleton()->GetTimeNowYMDHM() % 10000 / 100;
    if (hour < kFirstHour) return ShowTip(kNotYetOpen);
    m_current = mirror;
    const ArenaManager& arena = *ArenaManager::singleton();
    if (arena.GetMirrorStateFlagByIndex(mirror)) return ShowTip(kFoughtAlready);
    TimeLostView::OpenTimeLostView({MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_G2C::kKey});
    PackSend::singleton()->SendGetMirrorDeffenceTeamInfo(arena.GetMirrorIDByIndex(mirror),
                                                         static_cast<uint8_t>(mirror));
    // The team screen opens without waiting for the defenders' reply. The mirror's index is handed
    // over as its target, and nothing is set if the screen did not open.
    if (!OpenTeamInfoView(TEAM_TYPE::ArenaMirror)) return;
    if (TeamInfoView* lineUp = GuiMgr::Find<TeamInfoView>()) lineUp->SetTarget({.mirror = mirror});
}

void ArenaMirrorView::OpenArenaMirrorRankingListView() {
    // A list that is still open is closed before the slot takes the new one, so reopening the
    // ranking replaces the list.
    if (m_rankingList.Get()) m_rankingList.ClosePlain();
    m_rankingList.Set(ArenaMirrorRankingListView::OpenArenaMirrorRankingListView(getParent()));
}

ArenaMirrorRankingListView* ArenaMirrorView::GetRankingList() const {
    return m_rankingList.Get();
}
