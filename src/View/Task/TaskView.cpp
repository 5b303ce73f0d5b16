/*
 * Shows the tasks of one kind and carries out taps on them. TaskView::InitView stores the ordered
 * ids in m_shown and sets the row count; each TaskBar is filled by looking up its id there. A tap
 * on a row's background comes back as an index to OnTaskTouched, which commits a finished task or
 * explains an unfinished one. A tap on the goto button stays in the bar: OnEventGoto opens the
 * matching screen and tells whether the task screen still has to close.
 */
#include "View/Task/TaskView.h"

#include "Common/Format.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Notices/TaskNotices.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Mission.h"
#include "Model/Protocol/MissionKinds.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Tips.h"
#include "Model/Requests/PackSend.h"
#include "Platform/PlatformHelpers.h"
#include "View/Arena/ArenaView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/SocialView.h"
#include "View/Growth/ItemFeteView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/GuiMgrHero.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Pray/GuiMgrPray.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"
#include "View/ZorevEvadid/GuiMgrZorevEvadid.h"

namespace {
enum Tag { kClose = 2, kList = 11111, kOutside = 243, kTitle = 249 };
enum BarTag {
    kProgress = 1,
    kIcon = 2,
    kName = 3,
    kDescription = 5,
    kFinished = 7,
    kBackground = 10,
    kFirstCount = 41,
    kFirstReward = 42,
    kSecondCount = 51,
    kSecondReward = 52,
    kGoto = 260,
};
enum Text : uint32_t { kDailyTitle = 10278, kNotYetDone = 10107, kHandedInForToday = 10973 };

using namespace mission;

// Left out of the list when the server constant read in TaskView::InitView is 1.
constexpr uint16_t kHiddenWithPromotions[] = {kVipTask, kMonthlyCard, kPromotion, kDailyLogin};

constexpr int kRowTouchPriority = -12;

// Relies on the numeric order of the kinds from kWinStages to kVip. A kind added in that range
// gets the button, and needs a case in OnEventGoto, or the tap does nothing.
bool HasGoto(uint32_t kind) {
    return kind == kLevelHeroes || (kind >= kWinStages && kind <= kVip && kind != kBuyStamina);
}

TaskView* OpenScreen() {
    return GuiMgr::Find<TaskView>();
}

void CloseTaskScreen() {
    GuiMgr::Close<TaskView>();
}
}  // namespace

eMISSION_CLASSIFY_TYPE ShownTaskKind() {
    const TaskView* screen = OpenScreen();
    return screen ? screen->getMissionType() : eMISSION_CLASSIFY_TYPE::None;
}

void RebuildTaskScreen() {
    // Keeps the kind already shown and reads the tasks again, so order and status are fresh. Does
    // nothing while the screen is closed.
    if (TaskView* screen = OpenScreen()) screen->InitView(screen->getMissionType());
}

void TaskBar::InitView(const Mission& task, std::function<void()> touched) {
    m_missionId = task.GetMissionID();
    m_touched = std::move(touched);
    const _tagRES_MISSION* row = task.GetResMission();
    // Rows are refilled for other tasks, so the panel is also shown again here after a task
    // without a row had hidden it.
    getRootPanel()->setVisible(row != nullptr);
    if (!row) return;
    m_kind = row->targetKind;
    ShowTexts(task, *row);
    ShowRewards(*row);
    ShowIcon(*row);
}

void TaskBar::ShowTexts(const Mission& task, const _tagRES_MISSION& row) {
    const eMISSION_STATUS_TYPE status = task.GetMissionStatus();
    const bool done = status == eMISSION_STATUS_TYPE::Done;
    const bool handedIn = status == eMISSION_STATUS_TYPE::HandedIn;
    const int progress = task.GetTargetRecentStatus();
    std::string title = row.title;
    std::string description = row.description;
    if (StaysWhenHandedIn(m_missionId)) {
        // The title is a format that takes the progress. Once handed in, the count has already
        // moved on, so one is taken off: progress 4 shows 3.
        title = StringWithFormat(row.title, handedIn ? progress - 1 : progress);
        if (handedIn) description = GetMSG(kHandedInForToday);
    }
    // Comes last, so for a stage kind the stage's name also replaces the text for a task handed in
    // today.
    if (IsStageKind(m_kind)) description = TaskView::StageDescription(row.description, row.target);
    SetText(kName, title);
    SetText(kDescription, description);

    // The counter, such as 3/10, appears only while the task is still being worked on; a done one
    // shows the finished mark instead.
    const bool counted = row.showsProgress != 0 && !IsStageKind(m_kind) && !done && !handedIn;
    EnableWidgt(kProgress, counted);
    if (counted) SetText(kProgress, StringWithFormat("%d/%d", progress, row.target));
    SetWidgetVisible(kFinished, done);
    SetWidgetVisible(kGoto, status == eMISSION_STATUS_TYPE::Taken && HasGoto(m_kind));
}

void TaskBar::ShowRewards(const _tagRES_MISSION& row) {
    const auto show = [this](int image, int count, const TableReward& reward) {
        // Item id 0 means no reward, and both the picture and its count are hidden.
        const bool shown = reward.itemId != 0;
        SetWidgetVisible(image, shown);
        SetWidgetVisible(count, shown);
        if (!shown) return;
        ShowReward(Get(image), reward.itemId).EnableTip();
        SetText(count, StringWithFormat("x%d", reward.count));
    };
    show(kFirstReward, kFirstCount, row.rewards[0]);
    show(kSecondReward, kSecondCount, row.rewards[1]);
}

void TaskBar::ShowIcon(const _tagRES_MISSION& row) {
    const std::string picture = StringWithFormat("icon_%d.png", row.icon);
    if (FileExist(picture)) {
        // Takes away the item view that an earlier task may have left in this row; the other
        // branch blanks the picture in turn.
        Place<Node>(kIcon, nullptr);
        SetPicture(kIcon, picture);
    } else {
        SetPicture(kIcon, "n_icon_null.png");
        // Without a picture of its own, the task is shown by its first reward.
        Place(kIcon, ItemView::CreateItemView(row.rewards[0].itemId));
    }
}

void TaskBar::OnTap(int tag) {
    if (tag == kBackground && m_touched) return m_touched();
    // Kinds that close the task screen themselves return false, so it is not closed a second time
    // here.
    if (tag == kGoto && OnEventGoto(m_kind)) CloseTaskScreen();
}

bool TaskBar::OnEventGoto(uint32_t kind) {
    GuiMgr& gui = *GuiMgr::singleton();
    HomePageView* home = GuiMgr::Find<HomePageView>();
    switch (kind) {
    case kLevelHeroes:
        CloseTaskScreen();
        // A hero list that is already open is left first, then opened anew.
        if (GuiMgr::Find<HeroListView>()) gui.OnBackClicked();
        OpenHeroListView();
        return false;
    case kWinStages:
    case kWinEliteStages:
        CloseTaskScreen();
        // Closed first so that the stage screen is built again rather than left as it stood.
        CloseBattleMgrView();
        OpenBattleMgrView(0, true);
        return false;
    case kFete: return GuiMgr::Open<ItemFeteView>() != nullptr;
    case kFetchCoins: return OpenCoinFetchingView();
    case kPray:
        gui.OnBackClicked();
        if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->OnEventPanelBlackClicked();
        OpenPrayView();
        return true;
    case kRecharge:
    case kVip: return OpenVipView();
    case kPeach: return OpenPeachActivityView();
    case kTower: return OpenTowerActivityView();
    case kFightArena: return OpenArenaView();
    case kZorevEvadid: return OpenZorevEvadidView();
    case kGiveStamina: CloseTaskScreen(); return OpenSocialView(SocialView_TabType::Gifts) != nullptr;
    case kEscort:
    case kEscortAgain:
        // Reached through the home page; without one the result is false and the task screen stays
        // open.
        if (home) home->OnEvent_OpenHuSong();
        return home != nullptr;
    case kFaction:
        if (home) home->OnEvent_OpenFaction();
        return home != nullptr;
    case kFriendCopy:
        if (home) home->OnEvent_OpenFriendCopy();
        return home != nullptr;
    default: return false;
    }
}

bool TaskView::init() {
    // The row callback captures this screen and reads m_shown by index, so m_shown must be up to
    // date whenever rows are filled.
    m_rows = RowList<TaskBar>::In(Get(kList), [this](TaskBar& bar, int index) {
        // Before the screen's own group, which stands before the title bar.
        bar.setTouchGroupPriorityValue(kRowTouchPriority);
        if (Mission* task = Player::singleton()->GetMisssionManager()->FindMission(m_shown[index]))
            bar.InitView(*task, [this, index] { OnTaskTouched(index); });
    });
    AddScrollViewTopBottomBorder(*m_rows, {.top = "n_bg_cover_task_up.png", .bottom = "n_bg_cover_task_down.png"});
    return true;
}

std::vector<uint16_t> TaskView::ShownMissions(MissionManager& missions, eMISSION_CLASSIFY_TYPE kind, bool hideSpecial) {
    std::vector<Mission*> found;
    missions.FindMissionByClassify(kind, found, kMaxShown);
    // Stable, so each group keeps its order: taken A, done B, taken C, done D becomes B, D, A, C.
    std::ranges::stable_partition(
        found, [](const Mission* task) { return task->GetMissionStatus() == eMISSION_STATUS_TYPE::Done; });
    std::vector<uint16_t> ids;
    for (const Mission* task : found) {
        if (hideSpecial &&
            std::ranges::find(kHiddenWithPromotions, task->GetMissionID()) != std::end(kHiddenWithPromotions))
            continue;
        ids.push_back(task->GetMissionID());
    }
    return ids;
}

std::string TaskView::StageDescription(std::string_view description, uint32_t battleId) {
    constexpr size_t kMarkBytes = 3;
    constexpr size_t kMaxBytes = 127;
    // Other descriptions come back unchanged and without the length limit.
    if (description.size() < kMarkBytes || description.back() != 'X') return std::string(description);
    const _tagRES_BATTLE* battle = ParserManager::singleton()->Get_RES_BATTLE_Data(battleId);
    // Ten bytes ending in X keep the first seven, then the name follows. If the battle has no row,
    // the three bytes still go and nothing is added.
    std::string text(description.substr(0, description.size() - kMarkBytes));
    text += battle ? std::string_view(battle->name) : std::string_view();
    if (text.size() > kMaxBytes) text.resize(kMaxBytes);
    return text;
}

void TaskView::InitView(eMISSION_CLASSIFY_TYPE kind) {
    m_kind = kind;
    // Replaced before SetCount, because the rows look up their tasks in it.
    m_shown = ShownMissions(*Player::singleton()->GetMisssionManager(), kind,
                            GetConstValue(kConstHideCodesAndPromotions) == 1);
    if (kind == eMISSION_CLASSIFY_TYPE::Daily) SetText(kTitle, GetMSG(kDailyTitle));
    m_rows->SetCount(static_cast<int>(m_shown.size()));
}

void TaskView::OnTaskTouched(int index) {
    // The index was captured when the row was filled, and the list may have become shorter since.
    if (index < 0 || static_cast<size_t>(index) >= m_shown.size()) return;
    const uint16_t id = m_shown[index];
    const Mission* task = Player::singleton()->GetMisssionManager()->FindMission(id);
    if (!task) return;
    if (task->GetMissionStatus() == eMISSION_STATUS_TYPE::Done) {
        // While a reply is awaited, a further tap must not commit a task again.
        if (TimeLostView::IsWaiting()) return;
        SoundMgr::singleton()->playEffect("ui_task_commit.mp3");
        // Either message ends the wait: the commit's own reply, or a tip sent in its place.
        TimeLostView::OpenTimeLostView({MSG_CG_MISSION_COMMIT_G2C::kKey, MSG_CG_TIPSMSG_G2C::kKey});
        PackSend::singleton()->SendCommitMission(id);
        return;
    }
    // Checked after the done state, so a finished VIP task is handed in like the others and only
    // an unfinished one opens the VIP screen.
    if (id == kVipTask) {
        // At the rows' priority: added after them, the VIP screen is asked first.
        OpenVipView(kRowTouchPriority);
        return;
    }
    SoundMgr::singleton()->playEffect("ui_task_touch.mp3");
    // The monthly card gets the sound but no tip.
    if (id != kMonthlyCard) ShowTip(kNotYetDone);
}

void TaskView::OnTap(int tag) {
    if (tag == kClose || tag == kOutside) CloseTaskScreen();
}

// The guide hands in the first task, which is the one that is done: it points at the row's mark that says so.
void TaskView::SetNewbieGuidePoints() {
    // Null rows mean that init has not built the list yet; an empty list has no first row. Either
    // way no guide point is set.
    const TaskBar* first = m_rows ? m_rows->GetRow(0) : nullptr;
    if (!first) return;
    const Widget* done = first->GetWidgetByTag(kFinished);
    // When the mark is hidden the guide points at the middle of the whole row.
    const Widget& target = done && done->isVisible() ? *done : *first->getRootPanel();
    SetGuidePoint(GSN_EARLY_GET_SOUL_COMMIT_TASK, target.getWorldBox().center());
}
