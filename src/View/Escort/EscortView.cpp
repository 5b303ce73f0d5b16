/*
 * Runs the main escort screen: the convoys on the road, the player's own convoy with its
 * countdown, and the ways to the other escort dialogs. Player's stored states say whether an own
 * convoy exists, and HuSongMgr supplies the others. InitView picks between the running and the
 * empty state and then fills the road; update counts down and hands over to EndOwnConvoy when time
 * is up. Taps that pass their checks either send a request behind a TimeLostView or open a dialog
 * on this screen. The chosen convoy is kept as a copy for EscortTeamInfoView to read.
 */
#include "View/Escort/EscortView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Escort/EscortRules.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/HuSong.h"
#include "Model/Requests/PackSend.h"
#include "Render/Sprite.h"
#include "View/Escort/EscortBuildView.h"
#include "View/Escort/EscortEnemyListView.h"
#include "View/Escort/EscortRuleView.h"
#include "View/Escort/EscortTeamInfoView.h"
#include "View/Escort/GuiMgrEscort.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kEnemyButton = 340,
    kRefreshButton = 351,
    kRobsLeftLabel = 353,
    kBuildButton = 358,
    kRuleButton = 364,
    kRoad = 366,
    kKeptShareLabel = 1737,
    kEncountersLabel = 1739,
    kRobbedLabel = 1740,
    kTimeLabel = 1741,
    kOwnLabels = 1808,
    kNoConvoyLabel = 1811,
    kOwnRunner = 1914,
    kFirstConvoy = 2000,  // to 2004
};
// made in code
enum NodeTag { kRunnerNode = 10009, kOwnerNameNode = -1003 };
enum Text : uint32_t { kRobsLeft = 714, kNoneLeftToday = 11017, kNoRobberiesLeft = 11030 };

constexpr Vec2 kNamePlatePosition{-50, 115};
constexpr Vec2 kOwnerNamePosition{98, 15};
constexpr float kEnemyFlagScale = 0.8F;
constexpr float kEnemyFlagX = 100;
constexpr Color3 kOwnerNameColor{242, 213, 131};
constexpr float kOwnerNameSize = 22;
constexpr float kOwnerNameWidth = 180;
constexpr float kRunnerScaleUnit = 10000;

uint32_t OtherState(eOTHERSTATE_TYPE index) {
    return Player::singleton()->GetOtherState(index);
}

// One convoy at a time, and so many a day: the button looks spent when it is, and a tap still says why.
void ShowSendOutState(Widget& button) {
    button.setBright(OtherState(eOTHERSTATE_TYPE::EscortKind) == 0 &&
                     OtherState(eOTHERSTATE_TYPE::EscortsToday) < kEscortsPerDay);
}

bool IsEnemy(uint32_t roleId) {
    const Player& player = *Player::singleton();
    // The robbers' ids lie in consecutive slots, and both ends of the range are included.
    for (auto index = static_cast<uint32_t>(eUSERDWORDVAL_TYPE::FirstEscortRobber);
         index <= static_cast<uint32_t>(eUSERDWORDVAL_TYPE::LastEscortRobber); ++index) {
        if (player.GetDWORDVAL(static_cast<eUSERDWORDVAL_TYPE>(index)) == roleId) return true;
    }
    return false;
}

uint32_t RunnerOf(uint32_t grade, uint32_t fallback) {
    // A grade without a table row still gets a runner: the caller's fallback.
    const auto* row = ParserManager::singleton()->Get_RES_HUSONGTULV_DATA_Data(grade);
    return row ? row->runnerId : fallback;
}

int64_t ServerTime() {
    return GuiMgr::singleton()->getServerTime();
}
}  // namespace

bool OpenEscortView() {
    if (!GuiMgr::Open<EscortView>([](EscortView& screen) { screen.InitView(); })) return false;
    // Reached only when the screen opened; otherwise the title is left alone.
    GuiMgr::singleton()->ReLoadTitleUI(false);
    return true;
}

void EscortView::AfterClose() {
    GuiMgr::singleton()->onClearMemory();
}

bool EscortView::init() {
    // Updates run from the start, and do nothing while m_remaining is 0.
    scheduleUpdate();
    return true;
}

void EscortView::setHuSongObj(const HUSONG_tag* convoy) {
    // The record is copied, so it outlasts changes to the manager's list; null clears the choice.
    m_chosen = convoy ? std::optional<HUSONG_tag>(*convoy) : std::nullopt;
}

void EscortView::InitView() {
    // A stored kind of 0 means that the player has no convoy out.
    if (OtherState(eOTHERSTATE_TYPE::EscortKind) != 0) {
        RefreshMyHuSong();
    } else {
        SetWidgetVisible(kOwnLabels, false);
        SetWidgetVisible(kNoConvoyLabel, true);
        ShowRobsLeft();
        ShowSendOutState(Get(kBuildButton));
    }
    RefreshHuSongList();
}

void EscortView::RefreshHuSongList() {
    HuSongMgr& escorts = *HuSongMgr::singleton();
    for (size_t index = 0; index < kRoadEscorts; ++index) {
        Widget& slot = Get(kFirstConvoy + static_cast<int>(index));
        slot.removeAllNodes();
        // An index without a convoy leaves its slot empty, as the old nodes are already gone.
        if (const HUSONG_tag* convoy = escorts.GetHuSongObjByIndex(index)) ShowConvoy(slot, *convoy);
    }
    ShowOwnCounts();
}

void EscortView::ShowConvoy(Widget& slot, const HUSONG_tag& convoy) {
    setHeroSkeleton(RunnerOf(convoy.kind, kFirstRunnerId), slot);

    Sprite* plate = slot.addNode(Sprite::create("n_bg_husong.png"));
    if (plate) {
        plate->setAnchor({0, 0});
        plate->setPosition(kNamePlatePosition);
        Label* name = plate->addChild(make<Label>(convoy.name.str()), 0, kOwnerNameNode);
        // The themed style goes on first, so that the size and colour set below are not
        // overwritten by it.
        if (const Label* themed = Layouts::instance().create<Label>("label")) name->setStyle(themed->getStyle());
        name->setFontSize(kOwnerNameSize);
        name->setColor(kOwnerNameColor);
        name->setMaxWidth(kOwnerNameWidth);
        name->setPosition(kOwnerNamePosition);
    }
    if (IsEnemy(convoy.roleId)) {
        if (Sprite* flag = slot.addNode(Sprite::create("n_icon_enemyflag.png"))) {
            flag->setScale(kEnemyFlagScale);
            flag->setPosition({kEnemyFlagX, slot.getContentSize().height});
        }
    }
}

void EscortView::ShowOwnCounts() {
    const uint32_t robbed = OtherState(eOTHERSTATE_TYPE::EscortTimesRobbed);
    SetText(kKeptShareLabel, FormatKeptShare(robbed));
    SetNumber(kEncountersLabel, OtherState(eOTHERSTATE_TYPE::EscortEncounters));
    SetNumber(kRobbedLabel, robbed);
}

void EscortView::ShowRobsLeft() {
    const uint32_t used = OtherState(eOTHERSTATE_TYPE::RobberiesToday);
    // Capped before subtracting, because the numbers are unsigned: with a limit of 5 and 7 used, 5
    // - 5 gives 0 where 5 - 7 would wrap to a huge count.
    SetText(kRobsLeftLabel, FormatMSG(kRobsLeft, kRobberiesPerDay - std::min(used, kRobberiesPerDay)));
}

void EscortView::RefreshMyHuSong() {
    SetWidgetVisible(kOwnLabels, true);
    ShowOwnCounts();
    const uint32_t started = Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::EscortStartTime);
    // A convoy that arrived while the screen was closed ends here, as the countdown would have ended it.
    const int64_t left = EscortSecondsLeft(started, ServerTime());
    // Returning here also undoes the labels shown above, since EndOwnConvoy hides them.
    if (left <= 0) return EndOwnConvoy();
    m_remaining = static_cast<float>(left);
    // A part of a second left from an earlier convoy must not shorten this one.
    m_gathered = 0;
    SetText(kTimeLabel, FormatEscortTime(left));
    ShowRobsLeft();
    SetWidgetVisible(kNoConvoyLabel, false);
    ShowSendOutState(Get(kBuildButton));
    setHeroSkeleton(RunnerOf(OtherState(eOTHERSTATE_TYPE::EscortKind), kOwnRunnerId), Get(kOwnRunner));
}

void EscortView::EndOwnConvoy() {
    // Stops update, which does nothing at 0.
    m_remaining = 0;
    Get(kOwnRunner).removeAllNodes();
    SetWidgetVisible(kOwnLabels, false);
    SetWidgetVisible(kNoConvoyLabel, true);
    ShowRobsLeft();
    // Has to come before the button is redrawn: ShowSendOutState reads this kind, and a value
    // other than 0 would keep it looking spent. It also makes the next InitView take the branch
    // without a convoy.
    Player::singleton()->SetOtherState(eOTHERSTATE_TYPE::EscortKind, 0);
    ShowSendOutState(Get(kBuildButton));
}

void EscortView::update(float dt) {
    if (m_remaining <= 0) return;
    m_gathered += dt;
    if (m_gathered < 1) return;
    // Only one second goes per frame and the remainder stays: 0.7 + 0.5 gives 1.2, so 0.2 carries
    // over.
    m_gathered -= 1;
    m_remaining -= 1;
    if (m_remaining <= 0) return EndOwnConvoy();
    SetText(kTimeLabel, FormatEscortTime(static_cast<int64_t>(m_remaining)));
}

void EscortView::setHeroSkeleton(uint32_t skeletonId, Widget& panel) {
    // The old runner is removed by its tag, so other nodes in the panel stay.
    panel.removeNodeByTag(kRunnerNode);
    SkeletonView* runner = SkeletonView::CreateArmature(skeletonId, "run");
    if (!runner) return;
    const auto* row = runner->getSkeletonData();
    // The table keeps the scale in ten-thousandths, so 8000 becomes 0.8; without a row the runner
    // gets scale 1 and no tint.
    runner->setScale(row ? static_cast<float>(row->scale) / kRunnerScaleUnit : 1);
    if (row) runner->SetClr(row->tint);
    runner->setPosition({panel.getContentSize().width * 0.5F, 0});
    panel.addNode(runner, 0, kRunnerNode);
}

void EscortView::OnTap(int tag) {
    switch (tag) {
    case kEnemyButton: OnEventEnemyView(); break;
    case kRefreshButton: OnEventRefreshEscort(); break;
    case kBuildButton: OnEventBuildView(); break;
    case kRuleButton: OnEventRuleView(); break;
    default:
        // The road slots have consecutive tags, so 2003 stands for index 3; other tags are
        // ignored.
        if (tag >= kFirstConvoy && tag < kFirstConvoy + static_cast<int>(kRoadEscorts)) OnEventTeamInfoView(tag);
        break;
    }
}

void EscortView::OnEventEnemyView() {
    TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_ENMYLIST_G2C::kKey});
    PackSend::singleton()->SendRequestHuSongEnmyList();
}

void EscortView::OnEventRefreshEscort() {
    TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_HUSONGLIST_G2C::kKey});
    PackSend::singleton()->SendRequestRefreshHuSongList();
}

void EscortView::OnEventBuildView() {
    if (OtherState(eOTHERSTATE_TYPE::EscortsToday) >= kEscortsPerDay) {
        FloatMsgView::AddTips(FormatMSG(kNoneLeftToday, kEscortsPerDay));
        return;
    }
    // An open dialog is closed first, so that a single fresh one is filled.
    GuiMgr::Close<EscortBuildView>();
    GuiMgr::OpenOn<EscortBuildView>(*this, [](EscortBuildView& dialog) { dialog.InitView(0); });
}

void EscortView::OnEventRuleView() {
    GuiMgr::OpenOn<EscortRuleView>(*this);
}

void EscortView::OnEventTeamInfoView(int tag) {
    const HUSONG_tag* convoy = HuSongMgr::singleton()->GetHuSongObjByIndex(static_cast<size_t>(tag - kFirstConvoy));
    // A tap on an empty slot ends here.
    if (!convoy) return;
    if (OtherState(eOTHERSTATE_TYPE::RobberiesToday) >= kRobberiesPerDay) return ShowTip(kNoRobberiesLeft);
    TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_CHECK_G2C::kKey});
    // Both requests carry the same owner's id, the state check going out first.
    PackSend::singleton()->SendRequestCheckState2Rob(convoy->roleId);
    PackSend::singleton()->SendRequestCheckOthers2Rob(convoy->roleId);
}

void EscortView::OpenEnmyListView() {
    // A list already open is replaced, not refilled.
    GuiMgr::Close<EscortEnemyListView>();
    GuiMgr::OpenOn<EscortEnemyListView>(*this, [](EscortEnemyListView& list) { list.InitView(); });
}
