/*
 * Runs the two screens of the faction dinner: a hall that shows the time left, and a dice game
 * whose rounds are cut from that same countdown. About once a second the game's update hands the
 * seconds left to Step, which opens the betting, closes it, starts the result and resets the
 * round. Taps change the stake and side in between, and JudgeResult compares the side with the
 * dice and reports the outcome. The guests live in FactionManager, from which the game's rows are
 * read by index, so a changed choice is stored there before the rows are refreshed.
 */
#include "View/Faction/FactionDinnerView.h"

#include <random>

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Core/Clock.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionNews.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/PlayerHeadView2.h"

namespace {
enum HallTag { kHallList = 2580, kDesk1 = 2581, kDesk4 = 2584, kHallTime = 3873 };
enum HallRowTag { kHallHead = 2624, kHallName = 2626, kHallLevel = 2628 };
enum GameTag {
    kGameTime = 2635,
    kRoundTime = 2661,
    kGameList = 2634,
    kBig = 2639,
    kSmall = 2641,
    kBigMark = 2673,
    kSmallMark = 2674,
    kEffectArea = 2660,
};
enum RowTag { kRowHead = 2665, kRowLevel = 2667, kRowName = 2669, kBigSign = 2670, kSmallSign = 2672, kRowBack = 2663 };
enum Text : uint32_t { kTimeLeft = 10909, kNoDinner = 10910, kAlreadyMarked = 10958, kShortOfSilver = 10959 };

// One index ties these arrays to kStakes, so their order must agree: index 2 is button 2644, panel
// 12, mark 2653 and a stake of 10000.
constexpr std::array<int, 4> kStakeButtons = {2642, 2644, 2647, 2648};
constexpr std::array<int, 4> kStakePanels = {10, 11, 12, 13};
constexpr std::array<int, 4> kStakeMarks = {2649, 2652, 2653, 2654};
constexpr std::array<int, 3> kDiceTags = {2675, 2677, 2679};
constexpr std::array<uint32_t, 4> kStakes = {0, 1000, 10000, 100000};
// Seconds left modulo kRound give the place in the round, counting down from 39 to 0. Bets are
// open down to 11, and from kJudgedAt the round is being decided.
constexpr unsigned kRound = 40;
constexpr unsigned kJudgedAt = 10;
constexpr unsigned kNewRoundAt = 39;
constexpr float kHeadScale = 0.6F;
constexpr Vec2 kEffectAt{130, 200};

unsigned DinnerSecondsLeft() {
    return Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionDinnerCountdown);
}

std::string DinnerTimeText() {
    const unsigned left = DinnerSecondsLeft();
    // Seconds are not padded here: 125 left passes 2 and 5 to the message.
    return FormatMSG(kTimeLeft, static_cast<int>(left / 60), static_cast<int>(left % 60));
}
}  // namespace

void FactionDinnerMemberCellView::InitView() {
    const Player& player = *Player::singleton();
    Place(kHallHead, PlayerHeadView2::AddPlayerHeadView2(player.GetRoleHead(), kHeadScale));
    SetText(kHallName, player.GetRoleName());
    SetNumber(kHallLevel, player.GetRoleLevel());
}

bool FactionDinnerView::init() {
    // The hall lists the player himself, who is at the dinner.
    m_rows = RowList<FactionDinnerMemberCellView>::In(Get(kHallList),
                                                      [](FactionDinnerMemberCellView& row, int) { row.InitView(); });
    scheduleUpdate();
    return true;
}

void FactionDinnerView::InitView() {
    // Used without a null check, so init must have run before this.
    m_rows->SetCount(1);
    ShowTime();
}

void FactionDinnerView::ShowTime() const {
    SetText(kHallTime, DinnerTimeText());
}

void FactionDinnerView::update(float dt) {
    GameUILayer::update(dt);
    m_elapsed += dt;
    if (m_elapsed < 1) return;
    // The part beyond a full second is dropped: frames of 0.3 fire at 1.2 and start again from 0.
    // The shown time does not drift, as it is read from the player's countdown and not from this
    // sum.
    m_elapsed = 0;
    ShowTime();
}

void FactionDinnerView::OnTap(int tag) {
    // Every desk seats the guests at the one game.
    if (tag >= kDesk1 && tag <= kDesk4) OnEventClickedDesk1();
}

void FactionDinnerView::OnEventClickedDesk1() const {
    // Joining only sends a request from here; the game is opened by OpenFactionDinnerGameView,
    // which takes the join reply.
    if (!IsDinnerCanJoin()) return ShowTip(kNoDinner);
    PackSend::singleton()->SendFactionDinnerJoin();
}

void FactionDinnerGameCellView::InitView(unsigned index) {
    const FactionDinnerMember* guest = FactionManager::singleton()->FindCopyDinnerMemberByIndex(index);
    // The guests can be released while the list still has its rows, so an index may find no one;
    // the row then stays as it was.
    if (!guest) return;
    Place(kRowHead, PlayerHeadView2::AddPlayerHeadView2(guest->GetHeadCode(), kHeadScale));
    SetNumber(kRowLevel, guest->GetLevel());
    SetText(kRowName, guest->GetName());
    const bool own = guest->GetRoleID() == Player::singleton()->GetRoleID();
    SetPicture(kRowBack, own ? "n_9prite_bg5.png" : "n_9prite_bg4.png");
    const auto choice = guest->GetDinnerChoose();
    auto& big = Get(kBigSign);
    auto& small = Get(kSmallSign);
    big.setEnabled(choice == enFactionDinnerChooseType::Big);
    big.setVisible(choice == enFactionDinnerChooseType::Big);
    small.setEnabled(choice == enFactionDinnerChooseType::Small);
    small.setVisible(choice == enFactionDinnerChooseType::Small);
}

bool FactionDinnerGameView::init() {
    m_rows = RowList<FactionDinnerGameCellView>::In(
        Get(kGameList), [](FactionDinnerGameCellView& row, int index) { row.InitView(static_cast<unsigned>(index)); });
    for (const int tag : kDiceTags) SetWidgetVisible(tag, false);
    ChangeBtnState();
    ChangeSelectedState();
    scheduleUpdate();
    UpdateCDTime();
    return true;
}

void FactionDinnerGameView::InitView() {
    Refresh();
    // Stepping at once puts a player who comes in mid-round into the right phase without waiting a
    // second. With 47 seconds left the place is 7, so choosing is closed and the result effect
    // starts.
    Step(DinnerSecondsLeft());
}

void FactionDinnerGameView::InitData(const Received<MSG_CW_FACTION_DINNER_JOIN_W2C>& reply) {
    // An empty reply keeps the records already held. They do not feed the rows, whose number
    // Refresh takes from FactionManager.
    if (!reply || reply->count == 0) return;
    const auto records = reply.Records<_tagCLIENT_FACTION_DINNERMEMBER_PACKET>(reply->count);
    m_records.assign(records.begin(), records.end());
}

void FactionDinnerGameView::Refresh() {
    if (m_rows) m_rows->SetCount(FactionManager::singleton()->GetDinnerMemberNum());
}

void FactionDinnerGameView::SetBosonValue(unsigned first, unsigned second, unsigned third) {
    // These must arrive before JudgeResult runs to count for the round; a 0 among them makes it
    // roll all three itself.
    m_dice = {first, second, third};
}

void FactionDinnerGameView::UpdateCDTime() const {
    SetText(kGameTime, DinnerTimeText());
}

void FactionDinnerGameView::update(float dt) {
    GameUILayer::update(dt);
    if (m_over) return;
    // The end is handled before Step, because 0 seconds left would also read as the start of a new
    // round and open the choosing again. m_over makes this run once.
    if (DinnerSecondsLeft() == 0) {
        m_over = true;
        UpdateCDTime();
        unscheduleUpdate();
        for (const int tag : kStakeButtons) Get(tag).setTouchEnabled(false);
        Get(kBig).setTouchEnabled(false);
        Get(kSmall).setTouchEnabled(false);
        PackSend::singleton()->SendFactionDinnerGameOver();
        FactionManager::singleton()->ReleaseDinnerMemberMap();
        return;
    }
    m_elapsed += dt;
    if (m_elapsed < 1) return;
    m_elapsed = 0;
    Step(DinnerSecondsLeft());
}

// The place p is 5 with 125 seconds left and 38 with 118. Calls come a little over a second apart,
// so a value can be skipped; the two flags and the range from 10 to 6 let each effect start once
// even so.
void FactionDinnerGameView::Step(unsigned secondsLeft) {
    unsigned p = secondsLeft % kRound;
    UpdateCDTime();
    // Place 39 is left out because the reset below clears m_betShown in the same step, and the
    // effect would start a second time at 38.
    if (p != kNewRoundAt && p > kJudgedAt && !m_betShown) {
        m_betShown = true;
        ShowBetEffect();
    }
    // Someone who comes in at 5 or lower sees no result effect for that round; the next check
    // still closes the choosing for him.
    if (p >= 6 && p <= kJudgedAt && !m_resultStarted) {
        m_resultStarted = true;
        ForbidChoose();
        ShowResultEffect();
        SetWidgetVisible(kRoundTime, false);
    }
    // Must stay ahead of the reset: at place 0 this closes the choosing and Reselect then opens it
    // for the new round.
    if (p < kJudgedAt) ForbidChoose();
    // 0 and 39 follow each other in the countdown, so the reset still happens when one is skipped.
    // When both are met it runs twice, and a choice made between them is cleared.
    if (p == kNewRoundAt || p == 0) {
        m_betShown = false;
        m_resultStarted = false;
        p = DinnerSecondsLeft() % kRound;
        Reselect();
    }
    // Shows the seconds left for betting: place 0 gives 30, 39 gives 29 and 11 gives 1. The test
    // also keeps the unsigned subtraction from going below zero.
    SetNumber(kRoundTime, p > kJudgedAt ? p - kJudgedAt : 30);
}

void FactionDinnerGameView::OnTap(int tag) {
    for (size_t i = 0; i < kStakes.size(); ++i)
        if (tag == kStakeButtons[i] || tag == kStakePanels[i]) return ChooseStake(static_cast<int>(i));
    if (tag == kBig) return ChooseSide(enFactionDinnerChooseType::Big);
    if (tag == kSmall) return ChooseSide(enFactionDinnerChooseType::Small);
}

void FactionDinnerGameView::ChooseStake(int index) {
    const auto i = static_cast<size_t>(index);
    if (m_stakeMarks[i]) return ShowTip(kAlreadyMarked);
    // The stake of 0 needs no silver, and for the others exactly the stake is enough. Nothing is
    // taken or sent here; the stake travels with the side or the result.
    if (kStakes[i] != 0 && Player::singleton()->GetSilverCoin() < kStakes[i]) return ShowTip(kShortOfSilver);
    m_stakeMarks = {};
    m_stakeMarks[i] = true;
    m_stake = kStakes[i];
    ChangeBtnState();
    SoundMgr::singleton()->playEffect("ui_close.mp3");
}

void FactionDinnerGameView::ChooseSide(enFactionDinnerChooseType choice) {
    const bool big = choice == enFactionDinnerChooseType::Big;
    // Only a second tap on the same side is refused; changing from big to small is allowed and
    // sends the new choice. The two flags are never both true.
    if ((big && m_big) || (!big && m_small)) return ShowTip(kAlreadyMarked);
    m_big = big;
    m_small = !big;
    m_choice = choice;
    ChangeSelectedState();
    ShowOwnChoice();
    SoundMgr::singleton()->playEffect("ui_close.mp3");
    PackSend::singleton()->SendFactionDinnerGameResult(m_stake, m_choice, enFactionDinnerGameResult::Chosen);
}

// The server tells a choice only to the other guests: the player's own row shows it from here.
void FactionDinnerGameView::ShowOwnChoice() {
    FactionDinnerMember* own = FactionManager::singleton()->FindDinnerMemberByID(Player::singleton()->GetRoleID());
    // The player has no record once the guests are released, and then there is no row to change.
    if (!own) return;
    own->SetDinnerChoose(m_choice);
    Refresh();
}

void FactionDinnerGameView::ChangeBtnState() const {
    for (size_t i = 0; i < kStakeMarks.size(); ++i) SetWidgetVisible(kStakeMarks[i], m_stakeMarks[i]);
}

void FactionDinnerGameView::ChangeSelectedState() const {
    SetWidgetVisible(kBigMark, m_big);
    SetWidgetVisible(kSmallMark, m_small);
}

void FactionDinnerGameView::EnableChoosing(bool enabled) {
    for (size_t i = 0; i < kStakes.size(); ++i) {
        Get(kStakeButtons[i]).setTouchEnabled(enabled);
        Get(kStakePanels[i]).setTouchEnabled(enabled);
    }
    Get(kBig).setTouchEnabled(enabled);
    Get(kSmall).setTouchEnabled(enabled);
}

void FactionDinnerGameView::ForbidChoose() {
    EnableChoosing(false);
}

// Starts a round with the free stake, no side and the dice hidden. The choice must be cleared
// before ShowOwnChoice, which copies it into the player's record. m_dice is left alone, so dice
// set ahead of the reset still count.
void FactionDinnerGameView::Reselect() {
    SetWidgetVisible(kRoundTime, true);
    EnableChoosing(true);
    for (const int tag : kDiceTags) SetWidgetVisible(tag, false);
    m_stakeMarks = {true, false, false, false};
    m_big = m_small = false;
    ChangeBtnState();
    ChangeSelectedState();
    m_stake = 0;
    m_choice = enFactionDinnerChooseType::None;
    m_result = enFactionDinnerGameResult::None;
    ShowOwnChoice();
}

void FactionDinnerGameView::ShowBetEffect() {
    Widget& area = Get(kEffectArea);
    // Clearing the area first keeps the betting and result effects from lying over each other.
    area.removeAllChildren();
    LightObjectView::CreateLightObject(SpecialEffect::Dinner, &area, kEffectAt, {.type = ELightType::Kept});
}

void FactionDinnerGameView::ShowResultEffect() {
    Widget& area = Get(kEffectArea);
    area.removeAllChildren();
    const auto* light =
        LightObjectView::CreateLightObject(SpecialEffect::DinnerSecond, &area, kEffectAt, {.type = ELightType::Kept});
    const float seconds =
        light && light->getLightEffect() ? light->getLightEffect()->GetRunningSequenceTime("Animation2") : 0.0F;
    // The dice are judged when the animation ends, or with no delay if the effect could not be
    // made. This has to happen before the reset at place 0, which would set the choice back to
    // None.
    runAction(act::sequence({act::delay(seconds), act::call([this] { JudgeResult(); })}));
}

void FactionDinnerGameView::JudgeResult() {
    // Dice that were never set, or were spent by the last round, are 0. One 0 is enough to roll
    // all three anew, each from 1 to 6.
    if (std::ranges::find(m_dice, 0U) != m_dice.end()) {
        std::minstd_rand random(engine::WallClock::seed());
        for (auto& die : m_dice) die = random() % 6 + 1;
    }
    for (size_t i = 0; i < kDiceTags.size(); ++i) {
        SetPicture(kDiceTags[i], "n_icon_factiondinner_boson" + std::to_string(m_dice[i]) + ".png");
        SetWidgetVisible(kDiceTags[i], true);
    }
    if (m_choice == enFactionDinnerChooseType::None) {
        m_result = enFactionDinnerGameResult::None;
    } else {
        // Three dice give 3 to 18, split evenly: 2, 3 and 5 make 10 and small wins, 4, 4 and 3
        // make 11 and big wins.
        const auto sum = static_cast<uint8_t>(m_dice[0] + m_dice[1] + m_dice[2]);
        const auto winner = sum <= 10 ? enFactionDinnerChooseType::Small : enFactionDinnerChooseType::Big;
        m_result = m_choice == winner ? enFactionDinnerGameResult::Won : enFactionDinnerGameResult::Lost;
    }
    SetWidgetVisible(kRoundTime, false);
    // Sent also when no side was chosen, with None as the result.
    PackSend::singleton()->SendFactionDinnerGameResult(m_stake, m_choice, m_result);
    // These dice are spent: the next round is judged by its own.
    m_dice = {};
}

void FactionDinnerGameView::BeforeClose() {
    PackSend::singleton()->SendDinnerExit();
    // When the dinner has run out, update has already released the guests, so this can be the
    // second release.
    FactionManager::singleton()->ReleaseDinnerMemberMap();
    GuiMgr::singleton()->SetTitlePanelShown(true);
}

void OpenFactionDinnerView() {
    if (!GuiMgr::Open<FactionDinnerView>([](FactionDinnerView& view) { view.InitView(); })) return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}

void OpenFactionDinnerGameView(const Received<MSG_CW_FACTION_DINNER_JOIN_W2C>& reply) {
    // A further join reply while the game is open is ignored, so the running round and its choices
    // are kept.
    if (GuiMgr::Find<FactionDinnerGameView>()) return;
    if (!GuiMgr::Open<FactionDinnerGameView>([&reply](FactionDinnerGameView& view) {
            view.InitData(reply);
            view.InitView();
        }))
        return;
    GuiMgr::singleton()->ReLoadTitleUI(false);
}
