// Building a battle: its map, its buttons and heads, and the units of each wave.
#include "View/Battle/FightSceneView.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/FightStatisticsManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Stage/BattleRecordManager.h"
#include "Scene/Stage.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Battle/MoveObjectView.h"
#include "View/BattleResult/DialogView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Stage/BattleManagerView.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Widgets/SkeletonView.h"

using namespace FightTag;

namespace {
// Rows of "hero_position": each side's five places in tiles, and offsets in points for the units of one stand.
enum PositionRow : uint32_t { kFirstOffset = 100, kFirstOwnPlace = 510, kFirstEnemyPlace = 520 };
constexpr float kTileSize = 10;
constexpr float kWingTiles = 52;  // how far behind its place a unit starts
// Used when the table lacks a place: 16 tiles of 10 points put the unit at 160, 160, without the
// wing's shift.
constexpr Vec2 kFallbackTile{16, 16};

constexpr float kMapOverscan = 1.03F;  // a shake must not bare the map's edges
constexpr float kFactionWarSpeed = 5;
constexpr float kLoadingReleaseSeconds = 5;
// Longer than a real walk is expected to take; if it is still there after the search for the
// shortest one, nobody walked.
constexpr float kLongestWalk = 999;
constexpr float kTrayMargin = 20;
constexpr float kHeadPitch = 144;
constexpr uint32_t kHandFoughtLevels = 4;  // above an activity stage's level, auto-fight waits
constexpr uint8_t kAutoFightLevel = 30;
constexpr uint8_t kAutoFightStars = 3;
constexpr uint8_t kBossSlot = 4;
constexpr uint8_t kBossWave = 3;

// A missing row gives no value instead of a zero point, so that each caller can choose its own
// fallback.
std::optional<Vec2> TablePosition(size_t key) {
    const auto* row = ParserManager::singleton()->Get_RES_HERO_POSITION_Data(static_cast<uint32_t>(key));
    if (!row) return std::nullopt;
    return Vec2{static_cast<float>(row->x), static_cast<float>(row->y)};
}

// Places count from 0, so the enemy's place 2 is row 522.
std::optional<Vec2> PlaceTile(eCampType camp, size_t place) {
    return TablePosition((camp == eCampType::Own ? kFirstOwnPlace : kFirstEnemyPlace) + place);
}

// Where the nth living unit of a side waits to walk in.
Vec2 GetMoveObjPt(eCampType camp, size_t nth) {
    const std::optional<Vec2> tile = PlaceTile(camp, nth);
    const Vec2 wing{camp == eCampType::Own ? -kWingTiles : kWingTiles, 0};
    // Own units wait to the left and enemies to the right. An own place at tile 20 gives (20 - 52)
    // * 10, a start at x = -320.
    return (tile ? *tile + wing : kFallbackTile) * kTileSize;
}

// The defaults are the map of a scene that has no row in the fight table.
struct MapChoice {
    std::string file = "map_10001.jpg";
    bool mirrored = false;
};

MapChoice ChooseMap(const Scene& scene) {
    using enum eSceneType;
    const eSceneType type = scene.getSceneType();
    // Duels and newbie battles are settled first, since their maps do not depend on a fight row.
    if (IsDuel(type)) return {"map_10000.jpg"};
    if (IsNewbieScene(type)) return {NewbieGuide::singleton()->GetBattleMapName(type == FirstNewbie ? 1 : 2)};
    const _tagRES_FIGHT* row = nullptr;
    // A FriendCopy battle finds its row by the fight's id; the four kinds below ask Scene for the
    // current one.
    if (type == FriendCopy) row = ParserManager::singleton()->Get_RES_FIGHT_Data(scene.getFightID());
    if (type == Campaign || type == ZorevEvadid || type == Peach || type == Tower) row = scene.GetCurFightRes();
    if (!row) return {};
    return {StringWithFormat("map_%d.jpg", row->map), row->mirrored == 1};
}
}  // namespace

// Sets up the own side only; the enemies come with PlaySelfCardEnterSceneAnimation. The views must
// exist before UpdateNoisyEnterState goes through them, and the start anger is given after it,
// because a restored anger value would overwrite it.
void FightSceneView::EnterScene() {
    Scene::singleton()->SetScreen(this);
    LoadNewMap();
    InitView();
    InitHerosInFight(eCampType::Own);
    if (m_sceneType == eSceneType::ZorevEvadid) UpdateNoisyEnterState();
    Scene::singleton()->GiveStartAnger(eCampType::Own);
    if (m_sceneType == eSceneType::FirstNewbie) m_loadingReleaseTime = kLoadingReleaseSeconds;
}

// Runs at the start and again for each further wave. Scene is told of the new wave before the map
// is chosen, as the choice may read the current fight's row.
void FightSceneView::LoadNewMap() {
    Scene& scene = *Scene::singleton();
    scene.NewFightWaveStart();
    const MapChoice choice = ChooseMap(scene);
    Widget& panel = Get(kMapPanel);
    // Takes the last wave's map away; m_map is then pointed at the new one, which the veil will
    // colour.
    panel.removeAllChildren();
    m_map = panel.addChild(make<ImageBox>(choice.file));
    m_map->setPosition(panel.getSize().center());
    m_map->setFlippedX(choice.mirrored);
    m_map->setScale(kMapOverscan);
}

void FightSceneView::InitView() {
    // The speed the player chose, kept in Scene from one battle to the next.
    float speed = Scene::singleton()->getTimeScale();
    SetWidgetVisible(kSpeedSelected, speed > 1);
    if (m_sceneType == eSceneType::FactionWar || IsRecordedOrReplayed(m_sceneType)) {
        // These battles run at a fixed speed. The player's choice in Scene is left alone and
        // counts again in the next battle.
        speed = m_sceneType == eSceneType::FactionWar ? kFactionWarSpeed : 1;
        SetWidgetVisible(kSpeed, false);
    }
    Stage::instance().scheduler().setTimeScale(speed);

    // ZorevEvadid gets no break button, whatever CanPause says of it.
    EnableWidgt(kBreak, CanPause(m_sceneType) && m_sceneType != eSceneType::ZorevEvadid);
    EnableWidgt(kTopBar, !IsNewbieScene(m_sceneType));
    SetWidgetVisible(kTimerPlate, !IsNewbieScene(m_sceneType));
    SetWidgetVisible(kWavePlate, !IsDuel(m_sceneType) && m_sceneType != eSceneType::FriendCopy);
    SetWidgetVisible(kGoldPlate, !IsDuel(m_sceneType));
    SetWidgetVisible(kItemPlate, !IsDuel(m_sceneType));
    InitAutoButton();
    InitHeadPanels();
}

// Decides whether automatic fighting is forced, offered or refused. Later rules override earlier
// ones: the scene's kind first, then the campaign stage's record, then the activity stage's level.
void FightSceneView::InitAutoButton() {
    if (IsHandsOff(m_sceneType)) {
        Get(kAuto).setTouchEnabled(false);
        SetWidgetVisible(kAutoLock, true);
        // Set directly, so the ordinary flag stays as it is; the lock is shown in its place.
        m_autoFight = true;
        return;
    }
    bool offered = !IsNewbieScene(m_sceneType);
    if (m_sceneType == eSceneType::Campaign && ClickedStage() != 0) {
        Player& player = *Player::singleton();
        const BattleRecord* record = player.GetBattleRecordManager()->FindBattleRecord(ClickedStage());
        // Three stars on the stage or a role of level 30 is enough. A stage with no record yet is
        // open to the level rule alone.
        offered = (record && record->GetStarLvl() >= kAutoFightStars) || player.GetRoleLevel() >= kAutoFightLevel;
    }
    // An activity's stage is fought by hand until the role is five levels above it.
    if (const _tagRES_ACTIVITY_BASE* stage = ChosenActivityStage(m_sceneType)) {
        const uint32_t level = Player::singleton()->GetRoleLevel();
        // With a required level of 20, levels 20 to 24 must fight by hand, and at 25 the button is
        // back.
        offered = level < stage->requiredLevel || level > stage->requiredLevel + kHandFoughtLevels;
        m_autoFight = false;
        SetWidgetVisible(kAuto, offered);
    }
    EnableWidgt(kAuto, offered);
    // The choice remembered from an earlier battle is taken up only where the button is offered.
    if (offered && Scene::singleton()->getAuto2Fight()) SetAutoFight(true);
}

// The heads stand in the middle, the first on the right.
void FightSceneView::InitHeadPanels() {
    // Never more heads than a team has slots, as the index goes into m_heads.
    const int count = std::min<int>(Scene::singleton()->GetFightingHeroNum(eCampType::Own), kTeamSize);
    const bool odd = count % 2 == 1;
    SetWidgetVisible(kOddHeads, odd);
    SetWidgetVisible(kEvenHeads, !odd);
    Widget& tray = Get(kHeadTray);
    // Three heroes make the tray 3 * 144 + 20 = 452 points wide; the height is kept.
    tray.setSize({static_cast<float>(count) * kHeadPitch + kTrayMargin, tray.getSize().height});

    // Skips half of the unused places on the right, rounded down. In a team of five, three heroes
    // start at 125 - 1 and fill 124, 123 and 122; two start at 134 - 1 and fill 133 and 132.
    const int first = (odd ? kRightmostOddHead : kRightmostEvenHead) - (static_cast<int>(kTeamSize) - count) / 2;
    for (int index = 0; index < count; ++index) {
        // The index has to match the unit's own index, since HeadOf looks the panel up by it.
        m_heads[index] = Get(first - index).addChild(AngerSkillView::CreateGameUILayer(), 0, index);
        if (m_heads[index]) m_heads[index]->InitView(static_cast<uint8_t>(index));
    }
}

void FightSceneView::InitEnemyData() {
    Scene& scene = *Scene::singleton();
    SetShowGoButton(false);
    // Without an enemy army nothing else happens, and the wave number does not rise either.
    if (!scene.SetEnemyArmyData()) return;
    InitWaveLabels();
    InitHerosInFight(eCampType::Enemy);
    scene.GiveStartAnger(eCampType::Enemy);
}

void FightSceneView::InitWaveLabels() {
    using enum eSceneType;
    // Other kinds of battle have no wave count to show, and their clock is not reset here.
    if (m_sceneType != Campaign && m_sceneType != Peach && m_sceneType != Tower && m_sceneType != ZorevEvadid) return;
    // Moves the count on as well as showing it, so this has to run once per wave.
    SetText(kWave, StringWithFormat("%d/%d", ++m_wave, Scene::singleton()->GetMaxWaveNum()));
    // Two clocks start together. CountDown later takes different amounts from them.
    m_restTime = m_trueRestTime = kWaveSeconds;
    ShowRestTime();
}

void FightSceneView::InitHerosInFight(eCampType camp) {
    Scene& scene = *Scene::singleton();
    FightStatisticsManager& statistics = *FightStatisticsManager::singleton();
    // Clears this side's leftovers alone: views, then its replay and statistics, while the other
    // side's stay.
    RemoveViews(camp);
    FightReplayManager::singleton()->BeginSide(camp);
    camp == eCampType::Own ? statistics.ClearSelfData() : statistics.ClearEnemyData();

    // Only the enemy's row can name a boss, so the own side leaves it null.
    const _tagRES_FIGHT* row = camp == eCampType::Enemy ? scene.GetCurFightRes() : nullptr;
    size_t placed = 0;
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        MoveObject* unit = scene.GetFightingHeroByIndex(camp, slot);
        if (!unit || !unit->IsAlive() || !unit->getHero()) continue;
        // Starting places are handed out without gaps, while the view keeps its unit's slot. With
        // living units in slots 0, 2 and 3, the one in slot 2 waits at place 1.
        auto* view = m_field->addChild(make<MoveObjectView>(*this, *unit, GetMoveObjPt(camp, placed++)));
        ViewsOf(camp)[slot] = view;
        // The wave's row must name a boss and the unit must be the one configured as number 4.
        if (row && row->bossId != 0 && unit->getConfigIndex() == kBossSlot) view->MakeBoss();
        statistics.AddHeroFightStatistics(*unit);
        PreloadEffects(*unit);
    }
    // Comes after the loop, when the side's views and statistics are in place.
    scene.InitTeamPassive();
    scene.InitTeamXianYuan();
}

// Reading an effect's files at its first use would make the fight stutter.
void FightSceneView::PreloadEffects(const MoveObject& unit) {
    const ParserManager& tables = *ParserManager::singleton();
    const auto load = [this](const std::string& effect) {
        // The insert succeeds once per name, so an effect shared by several skills or heroes is
        // read a single time. ExitScene releases what the set holds.
        if (!effect.empty() && m_effectFiles.insert(effect).second) SkeletonView::AddArmatureFileInfo(effect);
    };
    for (size_t slot = 0; slot < kSkillSlots; ++slot) {
        const _tagRES_HERO_SKILL* skill = tables.Get_RES_HERO_SKILL_Data(unit.GetSkillID(slot));
        const _tagRES_CLIENT_SKILL* look = tables.Get_RES_CLIENT_SKILL_Data(unit.GetSkillID(slot));
        // Skills not yet opened, or without both table rows, are not used for preloading. The hero
        // is not tested here because InitHerosInFight has already done it.
        if (!skill || !look || !unit.getHero()->GetSkillOpenState(slot)) continue;
        for (const auto* effect : {&look->bulletEffect, &look->areaEffect, &look->groundEffect, &look->hitEffect})
            load(*effect);
        // Status effects count too, both those a skill puts on its user and those it puts on the
        // target.
        for (const uint32_t statusId : {skill->selfStatusId, skill->targetStatusId}) {
            if (const _tagRES_STATUS* status = tables.Get_RES_STATUS_Data(statusId)) load(status->effectObject);
        }
    }
}

// A hero brings into a ZorevEvadid stage what the last one left it.
void FightSceneView::UpdateNoisyEnterState() {
    const bool recorded = Player::singleton()->GetNoisyWelkenRecord() != nullptr;  // then Scene has applied it
    for (MoveObjectView* view : m_ownViews) {
        if (!view) continue;
        MoveObject& unit = view->getMoveData();
        const Hero& hero = *unit.getHero();
        if (!recorded && hero.IsValidNwkHP()) {
            // A negative stored anger is raised to 0 first, as the cast to unsigned would turn it
            // into a huge number.
            unit.setCurAnger(static_cast<uint32_t>(std::max(hero.GetNwkAnger(), 0)));
            unit.setCurHP(static_cast<uint32_t>(hero.GetNwkHP()));
        }
        // A hero who fell in an earlier stage stays dead and is left out of the walk in.
        if (unit.getCurHP() == 0) {
            unit.setObjState(eObjectState::Dead);
            continue;
        }
        UpdateProcessBar(*view, unit.getCurHP(), view->getMaxHP(), true);
        view->UpdateAnger(unit.getCurAnger());
    }
}

void FightSceneView::RemoveViews(eCampType camp) {
    for (Ref<MoveObjectView>& view : ViewsOf(camp)) {
        if (!view) continue;
        // The unit's pointer is cleared only if it still leads to this view; if the unit has been
        // given another, that link must survive.
        if (MoveObject& unit = view->getMoveData(); unit.getMoveObjectView() == view) unit.setMoveObjectView(nullptr);
        // The slot is empty before the node leaves its parent, so nobody can reach a view that is
        // being taken down.
        std::exchange(view, nullptr)->removeFromParent();
    }
}

void FightSceneView::ClearEnemyMoveObj() {
    for (const MoveObjectView* view : m_enemyViews) {
        // The units are reached through their views, so they are reset before the views go.
        if (view) view->getMoveData().Init(nullptr);
    }
    RemoveViews(eCampType::Enemy);
}

// Works out where a unit stands from the living mates in earlier slots. The answer therefore
// changes when one of them dies.
Vec2 FightSceneView::GetStandPoint(const MoveObjectView& view) const {
    const auto standOf = [](const MoveObjectView& other) {
        return other.getMoveData().getHero()->GetStandPostionType();
    };
    const eCampType camp = view.GetCampType();
    const eHeroPostion stand = standOf(view);
    size_t ahead = 0;
    size_t alike = 0;
    for (const MoveObjectView* other : ViewsOf(camp)) {
        if (other == &view) break;
        if (!other || !other->IsAlive()) continue;
        ++ahead;
        // Counts mates with the same stand, who might share a place. The second of them takes the
        // offset in row 101.
        if (standOf(*other) == stand) ++alike;
    }
    // The middle and the back row have two places each, which are taken in turn.
    size_t place = ahead;
    if (stand == eHeroPostion::Middle) place = 2 - ahead % 2;
    // With 0, 1 and 2 mates ahead, the middle row gives places 2, 1, 2 and the back row 4, 3, 4. A
    // back-row enemy with one mate ahead thus stands on row 523.
    if (stand == eHeroPostion::Back) place = 4 - ahead % 2;
    Vec2 offset = TablePosition(kFirstOffset + alike).value_or(Vec2{});
    // The offsets are written for the own side and mirrored for the enemy.
    if (camp == eCampType::Enemy) offset.x = -offset.x;
    return PlaceTile(camp, place).value_or(Vec2{}) * kTileSize + offset;
}

void FightSceneView::PlaySelfCardEnterSceneAnimation(bool first) {
    // For later waves StartNextWave has already brought the enemies in, and a second call would
    // count the wave twice.
    if (first) InitEnemyData();
    size_t placed = 0;
    for (MoveObjectView* view : m_ownViews) {
        // Survivors left the field on foot, so they are put back at the wing before they walk in
        // again.
        if (view && view->IsAlive()) view->setPosition(GetMoveObjPt(eCampType::Own, placed++));
    }
    float shortestWalk = kLongestWalk;
    ForEachView([&](MoveObjectView& view) {
        if (!view.IsAlive()) return;
        view.WalkIntoFightScene();
        // The shortest walk counts: the fight begins when the first unit arrives, not the last.
        shortestWalk = std::min(shortestWalk, view.TimeCostWalkIntoFightScene());
    });
    // With nobody to walk, the start is not delayed by the 999 seconds.
    After(shortestWalk == kLongestWalk ? 0 : shortestWalk, [this] { StartFight(); });
}

void FightSceneView::StartFight() {
    // A story may open before wave 1 and before wave 3. While it is open the units are stopped and
    // the fight is not started.
    m_dialogueOpen = (m_wave == 1 && OpenStory(DIALOGVIEW_TYPE::BattleStart)) ||
                     (m_wave == kBossWave && OpenStory(DIALOGVIEW_TYPE::DuringBattle));
    m_dialogueOpen ? StopAllAni() : StartFight2();
}

void FightSceneView::StartFight2() {
    // The battle may have ended while the units walked or a story was open.
    if (m_concluded) return;
    // Units are resumed only if a story had stopped them; the flag is cleared in the same step.
    if (std::exchange(m_dialogueOpen, false)) ResumeAllAni();
    m_forbidSkillGuide = false;
    m_state = ECLientSceneState::Fighting;
    ForEachView([this](const MoveObjectView& view) { RefreshAngerGlow(view); });
}

uint32_t FightSceneView::ClickedStage() {
    const BattleManagerView* map = GuiMgr::Find<BattleManagerView>();
    // 0 means that no stage was clicked, and OpenStory and InitAutoButton treat it so.
    return map ? map->getCurFightIDClicked() : 0;
}

bool FightSceneView::OpenStory(DIALOGVIEW_TYPE occasion) {
    const uint32_t stage = ClickedStage();
    const uint32_t key = DialogView::KeyOf(stage, occasion);
    // A stage already on record tells its story no more, so it is seen before the first recorded
    // result.
    if (stage == 0 || Player::singleton()->GetBattleRecordManager()->FindBattleRecord(stage)) return false;
    if (!ParserManager::singleton()->Get_RES_DialogMessage_Data(key)) return false;
    DialogView* dialogue = GuiMgr::OpenOn<DialogView>(*this);
    if (dialogue) dialogue->InitView(key);
    if (dialogue) dialogue->setZOrder(kPanelZOrder);
    // False sends StartFight straight on to the fight, also when the window could not be opened.
    return dialogue != nullptr;
}
