// The town's guide steps, and the comics that open a new player's story.
#include "Common/Msg.h"
#include "Controller/SoundMgr.h"
#include "Model/Battle/Scene.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/SceneEnter.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Render/ColorLayer.h"
#include "Render/TextureCache.h"
#include "Scene/Stage.h"
#include "View/Activity/ActivityMainView.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/SceneTypes.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Item/ChestRewardView.h"
#include "View/Widgets/SkeletonView.h"

namespace {
enum Text : uint32_t {
    kStoryFall = 10328,
    kStorySpark = 10329,
    kGuidePray = 10342,
    kGuideDailyTasks = 11176,
    kGuideNewBuilding = 11190,
};

constexpr float kStorySeconds = 4;
constexpr uint16_t kFirstDailyTask = 11001;
constexpr int kZFirstComic = 1045;
constexpr int kZSecondComic = 2283;
constexpr float kComicLingerSeconds = 0.1F;
constexpr Vec2 kPraySpeaker{150, 200};
constexpr Vec2 kMirroredSpeaker{1000, 242};

enum class View { LeftEnd, Square, RightEnd };

// A step that scrolls the town and points at a building.
struct Visit {
    GuideStep step;
    BuildingTag building;
    // Where the town is scrolled to before the building is pointed at.
    View view;
    // With 0 the step gets no speaker and no text.
    uint32_t message = 0;
    std::optional<Vec2> spot = {};  // from the building's corner; its middle otherwise
};
// A row here is enough to give a step its scrolling, its guide point and its text. A step should
// appear once, as VisitOf takes the first match.
constexpr Visit kVisits[] = {
    {GSN_EARLY_PRAY_BEGIN, kBuildingPray, View::Square, kGuidePray, Vec2{70, 50}},
    {GSN_EARLY_FIGHT_BEGIN, kBuildingBattle, View::Square, 0, Vec2{80, 40}},
    {GSN_FUNCTION_OPEN_TUDIGONG_8, kBuildingShop1, View::LeftEnd},
    {GSN_FUNCTION_OPEN_DOUXIANTAI_10, kBuildingArena, View::LeftEnd, kGuideNewBuilding},
    {GSN_FUNCTION_OPEN_XIANGUOYUAN_12, kBuildingPeach, View::RightEnd, kGuideNewBuilding},
    {GSN_FUNCTION_OPEN_SHILIANTA_15, kBuildingTower, View::LeftEnd, kGuideNewBuilding},
    {GSN_FETE_OPEN_UI, kBuildingFete, View::RightEnd},
    {GSN_NOISY_WELKIN_OPEN, kBuildingClimb, View::RightEnd, kGuideNewBuilding},
    {GSN_GUANYIN_OPEN_UI, kBuildingShop2, View::RightEnd},
    {GSN_LONGGONG_OPEN_UI, kBuildingShop3, View::RightEnd},
    {GSN_JIAZU_OPEN_UI, kBuildingFaction, View::RightEnd},
    {GSN_LOVESEA_OPEN_UI, kBuildingExplore, View::RightEnd},
};

// Null for a step that does not visit a building; callers use this to tell the two kinds apart.
const Visit* VisitOf(GuideStep step) {
    const auto* visit = std::ranges::find(kVisits, step, &Visit::step);
    return visit == std::end(kVisits) ? nullptr : visit;
}

// Offsets are those of the grass layer: 0 at the left end, and falling as the view moves right.
// The caller passes the other two, as the right end depends on the layout.
float OffsetOf(View view, float square, float rightEnd) {
    return view == View::LeftEnd ? 0 : view == View::Square ? square : rightEnd;
}

GuideDisplay Story(GuideStep step, uint32_t message, const char* picture) {
    NewbieGuideUI* page =
        NewbieGuideUI::Create(step, {.mode = eGUIDEUI_MODE::TextBox, .image = picture, .text = GetMSG(message)});
    const auto parameter = NewbieGuide::singleton()->GetGuideParam(step);
    // A number in the guide's parameters overrides the default of four seconds.
    if (page) page->SetShowPeriod(parameter ? parameter->number : kStorySeconds);
    return {page};
}

// The scripted battles are not the server's, so their scene is entered with a message made here.
void PrepareScriptedBattle(eSceneType type) {
    SetBattleSceneType(type);
    // Just the scene type is filled in; the other fields keep their initial values.
    MSG_CG_SCENE_ENTER_G2C enter;
    enter.sceneType = type;
    Scene::singleton()->SetSelfArmyData(enter);
}

void StartScriptedBattle() {
    // The fight view is looked up once opening it has succeeded, so the animation has a view to
    // run on.
    if (OpenFightSceneView()) GuiMgr::Find<FightSceneView>()->PlaySelfCardEnterSceneAnimation(true);
}

// Plays over everything, then runs `then`, unless the player has left the world meanwhile.
void PlayComic(const std::string& name, int zOrder, const std::function<void()>& then) {
    Stage& stage = Stage::instance();
    SkeletonView* comic = stage.root().addChild(SkeletonView::CreateByCCS(name), zOrder);
    comic->setPosition(stage.getDesignSize().center());
    comic->Play("Animation1", {.loop = false});
    // The extra tenth of a second keeps the comic up until its last frame has been shown: an
    // animation of 2.5 seconds is removed after 2.6.
    const float seconds = comic->GetRunningSequenceTime("Animation1") + kComicLingerSeconds;
    // The name is captured by value, because the timer fires long after the caller's string may
    // have gone.
    comic->scheduleOnce(seconds, [comic, name, next = guarded(GuiMgr::singleton(), then)]() mutable {
        // The node goes first, then the skeleton data and the texture that it was drawn from. The
        // continuation comes last, so the comic's picture is released before a battle is opened.
        comic->removeFromParent();
        SkeletonView::RemoveArmaureFileInfo(name);
        TextureCache::instance().remove(name + "_skin.png");
        next();
    });
    // Runs as soon as the comic has started, not after it; only the scheduled callback waits for
    // the end.
    SoundMgr::singleton()->playBackground("battle_bgm_1.mp3", true);
    DataAnalysis::singleton()->sendOpenComic();
}
}  // namespace

void HomePageView::playComic() {
    // The scene has already been prepared by ExecuteGuideStepOperation, so the callback just opens
    // the battle. The touch lock set in EnterGuide is lifted after that, which keeps taps off the
    // town in between.
    PlayComic("VQOPEN", kZFirstComic, [] {
        StartScriptedBattle();
        GuiMgr::singleton()->UnlockUITouch();
    });
}

void HomePageView::playComic2() {
    PlayComic("VQOPEN2", kZSecondComic, [] {
        // This comic prepares its own scene, and does so at its end, right before the battle is
        // opened.
        PrepareScriptedBattle(eSceneType::SecondNewbie);
        StartScriptedBattle();
    });
}

void HomePageView::CreateBlackLayer() {
    // Calling it twice keeps the first layer. It is a child of GuiMgr and not of the town, so it
    // does not go away with the town; onExit has to close it.
    if (!m_blackLayer) m_blackLayer = GuiMgr::singleton()->addChild(make<ColorLayer>(Color4{kBlack, 255}), kZPopup);
}

void HomePageView::CloseBlackLayer() {
    // The pointer is cleared together with the removal, so a second call finds nothing to do.
    if (m_blackLayer) std::exchange(m_blackLayer, nullptr)->removeFromParent();
}

void HomePageView::EnterGuide() {
    NewbieGuide& guide = *NewbieGuide::singleton();
    const _GUIDE_PROGRESS progress = guide.GetExecuteProgress();
    if (!guide.IsEnabled() || progress.type != NEWBIE_GUIDE_TYPE_EARLIER_STAGE) return;
    // Relies on the order of the step ids: progress up to and including the third story step
    // starts behind black. OnGuideStepFinished takes the layer away.
    if (progress.Id() <= GSN_EARLY_STORY_3) CreateBlackLayer();
    // Held until the first comic's callback unlocks it.
    if (progress.Id() == GSN_EARLY_START_NEWBIE_BATTLE) GuiMgr::singleton()->LockUITouch(0, kZTitle);
    if (progress.Id() == GSN_EARLY_STORY_2) guide.SetStepActive(GSN_EARLY_STORY_2, true);
}

void HomePageView::TriggerGuides() {
    // Guides wait while either of these views is open. update calls this again every frame, so a
    // step that is due starts after they close.
    if (GuiMgr::Find<ChestRewardView>() || GuiMgr::Find<ActivityMainView>()) return;
    NewbieGuide& guide = *NewbieGuide::singleton();
    // The check for an earlier activation is what keeps the per-frame calls from starting a step
    // again.
    const auto activateOnce = [&guide](GuideStep step, bool due) {
        if (due && !guide.HasStepActived(step)) guide.SetStepActive(step, true);
    };
    // Each of these steps must have a row in kVisits, as the result of VisitOf is used without a
    // check.
    for (const GuideStep step : {GSN_GUANYIN_OPEN_UI, GSN_LONGGONG_OPEN_UI, GSN_JIAZU_OPEN_UI, GSN_LOVESEA_OPEN_UI})
        activateOnce(step, TownBuilding::Find(VisitOf(step)->building)->IsOpen());
    const Mission* task = Player::singleton()->GetMisssionManager()->FindMission(kFirstDailyTask);
    // A player without this task is simply not due yet.
    activateOnce(GSN_MISSIONEVERY_RIGHT_OPEN_UI, task && task->GetMissionStatus() == eMISSION_STATUS_TYPE::Done);
    // Follows the step before it: the daily tasks entry is pointed out once the menu button's step
    // has been activated.
    activateOnce(GSN_MISSIONEVERY_OPEN_UI, guide.HasStepActived(GSN_MISSIONEVERY_RIGHT_OPEN_UI));
}

// Each point is where its building will be once the step has scrolled the town.
void HomePageView::SetNewbieGuidePoints() {
    for (const Visit& visit : kVisits) {
        const Rect box = Get(visit.building).getWorldBox();
        const Vec2 now = visit.spot ? Vec2{box.x, box.y} + *visit.spot : box.center();
        // Shifts the present position by the scrolling still to come. A building at x = 700 with
        // the town at -200 and a target of 0 ends up at 700 + 0 + 200 = 900.
        SetGuidePoint(visit.step, now + Vec2{OffsetOf(visit.view, kTownSquare, RightEnd()) - ScrollOffset(), 0});
    }
}

GuideDisplay HomePageView::GetGuideUI(GuideStep step) {
    const TitleUILayer* title = GuiMgr::Find<TitleUILayer>();
    GuideDialogue dialogue{.guidePoint = GetGuideStepObj()->GetGuidePoint(step)};
    switch (step) {
    // Nothing is displayed for this step, as its operation plays the comic over the whole screen.
    case GSN_EARLY_START_NEWBIE_BATTLE: return {};
    case GSN_EARLY_STORY_2: return Story(step, kStoryFall, "story_fall.png");
    case GSN_EARLY_STORY_3: return Story(step, kStorySpark, "story_spark.png");
    case GSN_EARLY_GOT_FIRST_HERO: dialogue.mode = eGUIDEUI_MODE::AreaOnly; break;
    case GSN_EARLY_PRAY_BEGIN:
        DataAnalysis::singleton()->sendOpenNewPlayerEnterHomePage();
        dialogue.speakerPoint = kPraySpeaker;
        break;
    case GSN_FUNCTION_OPEN_XIANGUOYUAN_12:
    case GSN_FUNCTION_OPEN_SHILIANTA_15:
        dialogue.speakerPoint = kMirroredSpeaker;
        dialogue.mirror = true;
        break;
    case GSN_MISSIONEVERY_RIGHT_OPEN_UI:
        // The button belongs to the title bar, so SetNewbieGuidePoints does not cover it. Its
        // point has to be set before PointAt uses it.
        if (title) SetGuidePoint(step, title->CenterOf(TitleUILayer::kMenuButton));
        return PointAt(step, kGuideDailyTasks);
    case GSN_MISSIONEVERY_OPEN_UI:
        if (title) SetGuidePoint(step, title->CenterOf(TitleUILayer::kDailyTasks));
        return PointAt(step);
    default: break;
    }
    // Steps that left the switch with break arrive here with their own settings kept, and gain a
    // speaker and text if their visit has a message.
    if (const Visit* visit = VisitOf(step); visit && visit->message != 0) {
        dialogue.speaker = eGUIDEUI_ROLE_DIALOGUE_TYPE::XianZi;
        dialogue.text = GetMSG(visit->message);
    }
    return {NewbieGuideUI::Create(step, std::move(dialogue))};
}

bool HomePageView::ExecuteGuideStepOperation(GuideStep step) {
    const Visit* visit = VisitOf(step);
    // Scrolls to the same offset that SetNewbieGuidePoints assumed; the two must agree, or the
    // guide would point beside the building.
    if (visit) ScrollRight(OffsetOf(visit->view, kTownSquare, RightEnd()));
    // An open menu would cover the building, or be folded by the tap that is meant to open it.
    TitleUILayer* title = GuiMgr::Find<TitleUILayer>();
    if (title && (visit || step == GSN_MISSIONEVERY_RIGHT_OPEN_UI)) title->OnEventPanelBlackClicked();
    if (step == GSN_EARLY_START_NEWBIE_BATTLE) {
        // The scene has to be ready before the comic, whose callback opens the battle without
        // preparing it.
        PrepareScriptedBattle(eSceneType::FirstNewbie);
        GameView::singleton()->OpenLoadingView(eLOADING_GUI_TYPE::IntoBattle);
        playComic();
    }
    return false;
}

void HomePageView::OnGuideStepFinished(GuideStep step) {
    if (step != GSN_EARLY_STORY_3) return;
    // Uncovers the town before the next step is activated, since that step may point at something
    // in it.
    CloseBlackLayer();
    NewbieGuide::singleton()->ActiveNextStep(step);
}
