/*
 * Runs the arena's home screen, from the first requests to the start of a fight. OpenArenaView
 * fills the own side from data already held and asks for the opponents, whom InitEnmyInfo puts
 * into their slots from ArenaManager. Each frame update copies the cooldown from Player into
 * m_cooldown and decides which widgets show. A tap on a challenge button goes to Challenge, which
 * notes the tag in m_challengeTag and opens the line-up screen; StartPK later turns that tag back
 * into a slot and asks the server.
 */
#include "View/Arena/ArenaView.h"

#include "View/ArenaMirror/GuiMgrArenaMirror.h"

#include "Common/Format.h"
#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "View/Arena/ArenaPopups.h"
#include "View/Framework/GuiMgr.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kFirstDefender = 11,  // shows line-up position 5; 15 shows position 1
    kDefencePower = 16,
    kEditDefence = 17,
    kPlace = 21,
    kRules = 22,
    kRanking = 23,
    kShop = 24,
    kBestPlace = 25,
    kRecords = 26,
    kChallengesLeft = 31,
    kCooldown = 32,
    kRefresh = 33,
    kFirstCard = 34,  // 35, 36
    kBuy = 40,
    kCooldownCaption = 661,
    kClearCooldown = 5020,
    kMirror = 5892,
};
// Of opponent i: the tag + 10 i.
enum OpponentTag { kName = 341, kOpponentPlace = 342, kPower = 343, kChallenge = 344, kHead = 345 };
// The level labels need a table of their own: their tags rise by 2, not by the stride of 10 that
// the other opponent widgets follow.
constexpr int kOpponentLevels[] = {1813, 1815, 1817};
enum Text : uint32_t {
    kOK = 10021,
    kCancel = 10022,
    kCooldownFormat = 10180,
    kNoneLeft = 10369,
    kCoolingDown = 10753,
    kDefenceEscorting = 11018,
    kClearPrompt = 10190,
    kBuyPrompt = 10749,  // %d diamonds, %d bought today
};

constexpr uint32_t kShownPlaces = 5000;
constexpr uint32_t kPkTimesPriceRow = 10;
// Past this many purchases the price stays the same: with 20 bought today, OfferPurchase still
// asks for the price after 15.
constexpr uint32_t kMostPricedPurchases = 15;
constexpr float kOpponentHeadScale = 0.75F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;
constexpr int kOpponentStride = 10;

uint32_t ChallengesUsed() {
    return Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::ArenaChallenges);
}

bool OwnEscortRuns() {
    const Player& player = *Player::singleton();
    return player.GetOtherState(eOTHERSTATE_TYPE::EscortKind) != 0 &&
           player.GetOtherState(eOTHERSTATE_TYPE::EscortTeamReleased) == 0;
}
}  // namespace

std::string ArenaPlaceText(uint32_t place) {
    return place >= 1 && place <= kShownPlaces ? StringWithFormat("%d", place) : StringWithFormat("%d+", kShownPlaces);
}

bool OpenArenaView() {
    ArenaView* arena = GuiMgr::Open<ArenaView>();
    if (!arena) return false;
    arena->InitView();
    TimeLostView::OpenTimeLostView({MSG_CW_ARENA_CHALLENGELIST_W2C::kKey});
    PackSend::singleton()->SendRequestDownloadArenaChallengeList();
    // A step of the opening that sends nothing while the arena is always open (see the builder).
    PackSend::singleton()->SendArenaActivityRequest(eACTIVITY_CHECKPOINT{10});
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}

// The used count is capped before the subtraction because both are unsigned: 2 used leaves 3,
// while 6 used gives 0 instead of wrapping round to a huge number.
uint32_t ArenaView::restPKTimes() {
    return kChallengesPerDay - std::min(ChallengesUsed(), kChallengesPerDay);
}

bool ArenaView::init() {
    // The clear button starts hidden and disabled until there is a wait to clear; scheduleUpdate
    // is what makes update run every frame and show it.
    EnableWidgt(kClearCooldown, false);
    SetWidgetVisible(kClearCooldown, false);
    scheduleUpdate();
    return true;
}

void ArenaView::InitView() {
    InitTeamInfo();
    UpdatePlacePos();
    PackSend::singleton()->SendRequestDownloadMyRanking();
}

Button& ArenaView::getClearCoolDownBtn() const {
    return Get<Button>(kClearCooldown);
}

AreanRankingListView* ArenaView::getAreanRankingListView() const {
    return GuiMgr::Find<AreanRankingListView>();
}

void ArenaView::InitTeamInfo() {
    const Team& team = *Team::singleton();
    for (size_t position = 0; position < kTeamSize; ++position) {
        // Tags run against positions: with five places, position 0 goes to tag 15 and position 4
        // to tag 11.
        const int tag = kFirstDefender + static_cast<int>(kTeamSize - 1 - position);
        const Hero* hero = team.GetHeroByIndex(TEAM_TYPE::Defence, position);
        HeroHeadView* head = hero ? HeroHeadView::AddHeroHead(HeroLook(*hero)) : nullptr;
        Place<Node>(tag, head);
        if (head) head->ScaleStar(kStarScale, kStarShift);
    }
    SetNumber(kDefencePower, team.GetFightValue(TEAM_TYPE::Defence));
}

void ArenaView::UpdatePlacePos() {
    const uint32_t place = ArenaManager::singleton()->getMyPlacePos();
    const uint32_t stored = Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::BestArenaPlace);
    // Lower is better and 0 means no place, so a plain minimum would be wrong. Stored 120 with a
    // current 300 gives 120, stored 120 with a current 80 gives 80, and stored 120 with a current
    // 0 gives 120.
    const uint32_t best = stored != 0 && (place == 0 || stored < place) ? stored : place;
    SetText(kBestPlace, ArenaPlaceText(best));
    SetText(kPlace, ArenaPlaceText(place));
}

void ArenaView::InitEnmyInfo() {
    const ArenaManager& arena = *ArenaManager::singleton();
    for (size_t i = 0; i < kArenaOpponents; ++i) {
        const ArenaContestant* opponent = arena.GetContestantInChallengeList(i);
        if (!opponent) continue;
        const int offset = static_cast<int>(i) * kOpponentStride;
        SetText(kName + offset, opponent->name);
        SetNumber(kPower + offset, arena.GetFightValue(i, ArenaList::Challenge));
        SetNumber(kOpponentPlace + offset, opponent->rank);
        SetNumber(kOpponentLevels[i], opponent->level);
        Place(kHead + offset, PlayerHeadView2::AddPlayerHeadView2(opponent->headCode, kOpponentHeadScale));
    }
    UpdatePlacePos();
    SetText(kChallengesLeft, StringWithFormat("%d/%d", restPKTimes(), kChallengesPerDay));
    // m_cooldown holds what the last update read, so 125 seconds show here as 02:05. The next
    // update writes the text again in its own message format.
    ShowCooldown(m_cooldown, StringWithFormat("%02d:%02d", m_cooldown / 60, m_cooldown % 60));
}

void ArenaView::ShowCooldown(uint32_t seconds, std::string text) {
    const bool shown = seconds != 0;
    for (const int tag : {kCooldown, kCooldownCaption, kClearCooldown}) SetWidgetVisible(tag, shown);
    EnableWidgt(kClearCooldown, shown);
    if (shown) SetText(kCooldown, std::move(text));
}

void ArenaView::update(float /*dt*/) {
    // Only the displayed value is zeroed below; m_cooldown keeps the full figure, which Challenge
    // and OfferClearing test.
    m_cooldown = Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCooldown);
    const uint32_t left = restPKTimes();
    SetText(kChallengesLeft, StringWithFormat("%d/%d", left, kChallengesPerDay));
    // Before the first challenge of the day and after the last there is nothing to wait for.
    const uint32_t shown = left == 0 || left == kChallengesPerDay ? 0 : m_cooldown;
    ShowCooldown(shown, FormatMSG(kCooldownFormat, shown / 60, shown % 60));
    SetWidgetVisible(kRefresh, left > 0);
    SetWidgetVisible(kBuy, left == 0);
    EnableWidgt(kBuy, left == 0);
    // Spent challenges dim the buttons; a tap still says why nothing starts.
    for (size_t i = 0; i < kArenaOpponents; ++i)
        Get(kChallenge + static_cast<int>(i) * kOpponentStride).setBright(left > 0);
}

void ArenaView::OnTap(int tag) {
    switch (tag) {
    case kEditDefence: return EditDefence();
    case kRules: return ArenaInformation::OpenInfo();
    case kRanking:
        TimeLostView::OpenTimeLostView({MSG_CW_ARENA_RANKINGLIST_W2C::kKey});
        PackSend::singleton()->SendRequestDownloadMyRanking();
        PackSend::singleton()->SendRequestDownloadArenaRankingList(0);
        return;
    case kShop: OpenMallView(eTYPE_MALL_VIEW{4}); return;
    case kRecords: PackSend::singleton()->SendRequestDownloadArenaPKRecord(); return;
    case kRefresh:
        TimeLostView::OpenTimeLostView({MSG_CW_ARENA_CHALLENGELIST_W2C::kKey});
        PackSend::singleton()->SendRequestDownloadArenaChallengeList();
        return;
    case kBuy: return OfferPurchase();
    case kClearCooldown: return OfferClearing();
    case kMirror: return EnterArenaMirror();
    }
    // Cards 34 to 36 give slots 0 to 2 and open the opponent's team; the challenge buttons 344,
    // 354 and 364 are matched after them.
    if (tag >= kFirstCard && tag < kFirstCard + static_cast<int>(kArenaOpponents)) {
        ArenaEnmyTeamInfoView::Open(*this, static_cast<size_t>(tag - kFirstCard), ArenaList::Challenge);
        return;
    }
    for (size_t i = 0; i < kArenaOpponents; ++i) {
        if (tag == kChallenge + static_cast<int>(i) * kOpponentStride) return Challenge(tag);
    }
}

void ArenaView::Challenge(int tag) {
    // Undoes the stride: tag 364 gives (364 - 344) / 10 = slot 2. An empty slot ends the tap
    // before any state changes.
    const size_t slot = static_cast<size_t>(tag - kChallenge) / kOpponentStride;
    if (!ArenaManager::singleton()->GetContestantInChallengeList(slot)) return;
    m_challengeTag = tag;
    m_teamType = TEAM_TYPE::Attack;
    Scene::singleton()->setSceneType(eSceneType::Arena);
    if (ChallengesUsed() >= kChallengesPerDay) return ShowTip(kNoneLeft);
    // With no challenge used yet, a leftover wait must not block the first one. This clears only
    // the copy; the next update reads Player again.
    if (restPKTimes() == kChallengesPerDay) m_cooldown = 0;
    if (m_cooldown != 0) {
        ShowTip(kCoolingDown);
        SetWidgetVisible(kClearCooldown, true);
        EnableWidgt(kClearCooldown, true);
        return;
    }
    OpenTeamInfoView(TEAM_TYPE::Attack);
}

void ArenaView::StartPK() {
    // Needs a Challenge before it, since the slot comes from the tag stored there. The contestant
    // is looked up afresh, and nothing is sent if the slot has become empty.
    const size_t slot = static_cast<size_t>(m_challengeTag - kChallenge) / kOpponentStride;
    ArenaManager& arena = *ArenaManager::singleton();
    arena.SetIndex(slot);
    const ArenaContestant* opponent = arena.GetContestantInChallengeList(slot);
    if (!opponent) return;
    PackSend::singleton()->SendRequestCanPKWithArenaContestant(opponent->id, opponent->roleId);
}

void ArenaView::EditDefence() {
    // The check comes before m_teamType changes, so a refused edit leaves getTeamType as it was.
    if (OwnEscortRuns()) return ShowTip(kDefenceEscorting);
    m_teamType = TEAM_TYPE::Defence;
    OpenTeamInfoView(TEAM_TYPE::Defence);
}

void ArenaView::OfferPurchase() {
    const uint32_t bought = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::ArenaChallengePurchases);
    const _tagRES_COST_INC* cost = ParserManager::singleton()->Get_RES_COST_INC_Data(kPkTimesPriceRow);
    if (!cost) return;
    // The cap applies to the price alone; the prompt still shows the true number bought.
    const uint32_t price = cost->PriceAfter(std::min(bought, kMostPricedPurchases));
    // The callback carries the price from the prompt, so the amount checked and sent is the one
    // the player agreed to, even if the day's count has changed meanwhile. It uses this view,
    // hence the guarded wrapper; the one in OfferClearing captures nothing.
    ComnPopView::popOkCancel(FormatMSG(kBuyPrompt, price, bought), GetMSG(kOK), GetMSG(kCancel),
                             {.ok = guarded(this, [this, price] { BuyChanglleNum(price); })});
}

// Exactly the price is enough.
void ArenaView::BuyChanglleNum(uint32_t price) {
    if (GetPlayerMoney(ItemId::kDiamond) < price) return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
    PackSend::singleton()->SendBuyArenaPKTimes(price);
}

void ArenaView::OfferClearing() {
    if (m_cooldown == 0) return;
    // Confirming changes no state here: the cooldown widgets go once a later update reads 0 from
    // Player.
    ComnPopView::popOkCancel(GetMSG(kClearPrompt), GetMSG(kOK), GetMSG(kCancel), {.ok = [] {
                                 TimeLostView::OpenTimeLostView({MSG_CG_ARENA_CLEARCOOLTIME_G2C::kKey});
                                 PackSend::singleton()->SendRequestClearArenaPKCoolTime();
                             }});
}

void ArenaView::OpenAreanRankingListView() {
    // A list that is already open is closed first, so the rows come from a new InitView and not
    // from an earlier reply.
    GuiMgr::Close<AreanRankingListView>();
    GuiMgr::Open<AreanRankingListView>([](AreanRankingListView& list) { list.InitView(); });
}
