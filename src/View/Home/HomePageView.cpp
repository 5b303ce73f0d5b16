/*
 * Runs the town: puts it up in stages, scrolls its layers together and turns taps into screens.
 * init does the first stage and update the others, one a frame, while also refreshing red points
 * and guides. The grass layer holds the scroll position and the other layers are set from it. A
 * touch lights its building in touchEvent, and a tap goes through OnTap to EnterBuilding, which
 * asks the building for a refusal before it opens anything.
 */
#include "View/Home/HomePageView.h"

#include "Controller/GameController.h"
#include "Model/Notices/HomeNotices.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/EscortRecords.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "Platform/HomeReports.h"
#include "Render/TextureCache.h"
#include "View/Activity/ActivityMgrView.h"
#include "View/Activity/GuiMgrActivity.h"
#include "View/Activity/Kaifu7DayView.h"
#include "View/Arena/ArenaView.h"
#include "View/Chat/GuiMgrChat.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/SocialView.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Growth/ItemFeteView.h"
#include "View/Mail/GuiMgrMail.h"
#include "View/Pray/GuiMgrPray.h"
#include "View/Pray/PrayView.h"
#include "View/Ranking/RankingListView.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Sign/GuiMgrSign.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/TimeLostView.h"
#include "View/ZorevEvadid/GuiMgrZorevEvadid.h"

namespace {
enum Tag {
    kScrollSky = 11,
    kScrollMountain = 12,
    kScrollGrass = 13,
    kScrollMiddle = 14,
    kSea = 121,
    kGrass = 152,
    kVolcano = 13762,
    kWhalePanel = 13763,
    kLeafPanel = 2658615,
    kGullPanel = 2658616,
    kShop3Area = 1410,
    kClimbArea = 13656,
    kSignIn = 15,
    kRecharge = 16,
    kChat = 19,
    kChatTip = 191,
    kActivities = 20,
    kSevenDays = 21,
    kFriends = 13813,
    kInvitation = 13932,
    kFirstRecharge = 2647691,
};
enum Text : uint32_t { kSevenDaysAllTaken = 10556 };

constexpr int kBackgroundStage = 1;
// Stages run from 0 to 8. A building with a higher setUpStage would not be put up.
constexpr int kSetUpStages = 9;
constexpr float kFollowSeconds = 0.1F;
constexpr float kRankingsSpeed = 0.5F;
constexpr uint8_t kSevenDaysFinished = 99;

// The share of the grass layer's offset that each layer moves: with the grass at -400 the sky is
// at -100 and the other two are at -200.
constexpr std::pair<Tag, float> kParallax[] = {{kScrollSky, 0.25F}, {kScrollMountain, 0.5F}, {kScrollMiddle, 0.5F}};

struct Decoration {
    Tag parent;
    const char* skeleton;
    Vec2 position = {};
};
constexpr Decoration kScenery[] = {
    {kWhalePanel, "jingyu1", {880, 475}}, {kWhalePanel, "jingyu2", {1032, 457}}, {kGullPanel, "haiou"},
    {kLeafPanel, "shuye", {0, -150}},     {kScrollMiddle, "tree", {640, 0}},
};
constexpr Decoration kBackgroundEffects[] = {
    {kSea, "uieffect_main_haimian"}, {kVolcano, "uieffect_huoshan"}, {kGrass, "uieffect_bg_diguang"}};
constexpr Vec2 kSunlight{40, 560};

void DropTextures(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) TextureCache::instance().remove(name);
}

void OpenStageMap() {
    const Player& player = *Player::singleton();
    // The normal and elite maps are remembered separately, so the last battle's type decides which
    // number is used. Other opens nothing.
    switch (player.getPreBattleType()) {
    case BATTLE_FILTER_TYPE::Normal: OpenBattleMgrView(player.getPreBattleMapNum(), false); break;
    case BATTLE_FILTER_TYPE::Elite: OpenBattleMgrView(player.getPreBattleMapNumJingYing(), false); break;
    case BATTLE_FILTER_TYPE::None: OpenBattleMgrView(0, true); break;
    case BATTLE_FILTER_TYPE::Other: break;
    }
}

// Two buildings are touched through an area of their own.
const TownBuilding* BuildingAt(int tag) {
    // Other tags are passed on unchanged. A null result means that the tag is not a building's,
    // which OnTap and the light effect rely on.
    return TownBuilding::Find(tag == kShop3Area ? kBuildingShop3 : tag == kClimbArea ? kBuildingClimb : tag);
}
}  // namespace

HomePageView::~HomePageView() {
    DropTextures({"n_bg_sky_1.png", "n_bg_sky_2.png", "n_bg_mountain_1.png", "n_bg_mountain_2.png", "n_bg_grass_1.png",
                  "n_bg_grass_2.png"});
}

bool HomePageView::init() {
    // Comes first, as the scenery and the buildings below are made from these skeletons.
    GuiMgr::singleton()->onReloadMemory();
    // The other layers follow the grass on touch moves and on ScrollRight. If the grass bounced or
    // glided on after the finger had left, they would be left behind.
    for (const Tag tag : {kScrollSky, kScrollMountain, kScrollMiddle, kScrollGrass}) {
        Get<ScrollView>(tag).setBounces(false);
        Get<ScrollView>(tag).setInertia(false);
    }
    AddScenery();
    // Stage 0 is done at once and leaves the counter at 1, where update goes on.
    InitAsycn(m_setUpStage++);
    SetWidgetVisible(kInvitation, GetConstValue(kConstHideCodesAndPromotions) != 1);
    UpdateRedPoints();
    scheduleUpdate();
    HomeReports::OnCreate();
    return true;
}

void HomePageView::onEnter() {
    // Login and logo pictures are released here, when the town takes over the screen.
    DropTextures({"bg_logo.png", "bg_logo2.png", "n_bg_login.png", "n_logo.png", "n_logo_ivra.png"});
    GameUILayer::onEnter();
    // The flag is shared by all instances and cleared by the first one to enter. That one starts
    // at the square, later ones at the left end.
    const bool first = std::exchange(s_bFirstCreate, false);
    HomeReports::OnEnter(first);
    ScrollRight(first ? kTownSquare : 0);
    EnterGuide();
}

void HomePageView::onExit() {
    GameUILayer::onExit();
    // The black layer hangs on GuiMgr, so without this it would stay on screen after the town has
    // gone.
    CloseBlackLayer();
}

void HomePageView::update(float) {
    // Stage 8 raises the counter to 9, so the check below already holds in the frame of the last
    // stage.
    if (m_setUpStage < kSetUpStages) InitAsycn(m_setUpStage++);
    // The town is up; what loads from now on belongs to the screens over it, which close sooner.
    if (m_setUpStage == kSetUpStages) m_atlas = nullptr;
    UpdateRedPoints();
    TriggerGuides();
}

// The town is put up over several frames, so that opening it does not stall one.
void HomePageView::InitAsycn(int stage) {
    if (stage == kBackgroundStage) AddBackgroundEffects();
    for (const TownBuilding& building : TownBuilding::All()) {
        if (building.setUpStage == stage) AddBuilding(building);
    }
}

void HomePageView::AddScenery() {
    for (const Decoration& each : kScenery)
        Get(each.parent).addNode(SkeletonView::CreateByCCS(each.skeleton, "Animation1"))->setPosition(each.position);
}

void HomePageView::AddBackgroundEffects() {
    for (const Decoration& each : kBackgroundEffects)
        LightObjectView::CreateLightObject(&Get(each.parent), each.skeleton, each.position, {.type = ELightType::Kept});
    LightObjectView::CreateLightObject(this, "uieffect_bg_yangguang", kSunlight, {.type = ELightType::Kept});
}

void HomePageView::AddBuilding(const TownBuilding& building) {
    LightObjectView* light =
        LightObjectView::CreateLightObject(&Get(building.tag), building.skeleton, building.offset,
                                           {.type = ELightType::Kept, .action = building.Movement()});
    // The light carries its building's tag, which is how UpdateBuildings finds it again.
    light->setTag(building.tag);
    if (building.tag == kBuildingRankings) light->getLightEffect()->SetSpeedScale(kRankingsSpeed);
    ShowBuilding(building.tag);
}

void HomePageView::ShowBuilding(BuildingTag building) {
    SetWidgetVisible(building, true);
}

void HomePageView::UpdateBuildings() {
    UpdateBuildings(Player::singleton()->GetRoleLevel());
}

void HomePageView::UpdateBuildings(uint32_t roleLevel) {
    for (const TownBuilding& building : TownBuilding::All()) {
        // Null for a building whose stage has not come yet. Skipping it loses nothing, as
        // AddBuilding asks for the movement itself.
        const auto* light = Get(building.tag).getNodeByTag<LightObjectView>(building.tag);
        const char* movement = building.Movement(roleLevel);
        // Played only on a change, because playing the same movement again would restart it.
        if (light && light->getLightEffect()->getActionName() != movement) light->getLightEffect()->Play(movement);
    }
}

// Visible width less full width, so it is negative when the town is wider than the screen: 1136 -
// 2000 = -864.
float HomePageView::RightEnd() const {
    const ScrollView& grass = Get<ScrollView>(kScrollGrass);
    return grass.getSize().width - grass.getInnerSize().width;
}

float HomePageView::ScrollOffset() const {
    return Get<ScrollView>(kScrollGrass).getOffset().x;
}

void HomePageView::ScrollRight(float x) {
    Get<ScrollView>(kScrollGrass).scrollTo({x, 0});
    // With 0 seconds the other layers jump along with the grass instead of trailing it.
    FollowGrass(0);
}

void HomePageView::FollowGrass(float seconds) {
    for (const auto& [layer, pace] : kParallax) Get<ScrollView>(layer).scrollTo({ScrollOffset() * pace, 0}, seconds);
}

void HomePageView::touchEvent(Widget* sender, TouchPhase phase) {
    FuncBuildingSelectEffect(*sender, phase);
    // The short time smooths the followers between two move events.
    if (phase == TouchPhase::Moved) FollowGrass(kFollowSeconds);
    GameUILayer::touchEvent(sender, phase);
}

void HomePageView::FuncBuildingSelectEffect(const Widget& sender, TouchPhase phase) {
    // Whatever the phase, the lit building goes dark first. A light thus lasts from the touch
    // until its next event, so a drag or a release puts it out.
    if (m_litLight) std::exchange(m_litLight, nullptr)->setVisible(false);
    const TownBuilding* building = BuildingAt(sender.getTag());
    if (phase != TouchPhase::Began || !building) return;
    m_litLight = &Get(building->lightTag);
    m_litLight->setVisible(true);
}

void HomePageView::OnTap(int tag) {
    // Taken before the general case, since this building does not open while the pray view is up.
    if (tag == kBuildingEscort) return OnEvent_OpenHuSong();
    // The building's own tag is passed on, so a tap on one of the two separate areas enters the
    // right building.
    if (const TownBuilding* building = BuildingAt(tag)) return EnterBuilding(building->tag);
    switch (tag) {
    case kSignIn:
        if (!GuiMgr::Find<PrayView>()) OpenSignView();
        break;
    case kRecharge:
        if (!GuiMgr::Find<PrayView>()) OpenVipView();
        break;
    case kSevenDays:
        // This value means that all seven prizes have been taken, so a tip replaces the view.
        if (Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::SevenDayPrize) == kSevenDaysFinished)
            return ShowTip(kSevenDaysAllTaken);
        Kaifu7DayView::OpenKaifu7DayView();
        break;
    case kActivities:
        if (GetConstValue(kConstActivitiesOpen) == 1) OpenActivityMainView();
        break;
    case kInvitation: OnEvent_OpenInvationCodeView(); break;
    case kFirstRecharge: ActivityMgrView::OpenAcitvityMgrView(); break;
    case kFriends: OnEvent_OpenSocial(); break;
    case kChat:
        // Opening the chat clears the mark that NewChat sets.
        SetWidgetVisible(kChatTip, false);
        OpenChatMsgView();
        break;
    }
}

void HomePageView::OnEvent_OpenInvationCodeView() {
    // The waiting view is opened with the reply's key before the request is sent, so it is in
    // place when the answer arrives.
    TimeLostView::OpenTimeLostView({MSG_CG_CHAR_INVATIONCODECHECK_G2C::kKey});
    PackSend::singleton()->SendRequestMyInvitationCode();
}

void HomePageView::OnEvent_OpenSocial() {
    OpenSocialView();
}

void HomePageView::OnEvent_OpenHuSong() {
    if (!GuiMgr::Find<PrayView>()) EnterBuilding(kBuildingEscort);
}

void HomePageView::EnterBuilding(BuildingTag building) {
    // The reason is shown as a floating tip and nothing is opened. The guide and the tap handlers
    // share this check by going through the building.
    if (const auto refusal = TownBuilding::Find(building)->Refusal()) {
        FloatMsgView::AddTips(*refusal);
        return;
    }
    switch (building) {
    case kBuildingBattle: OpenStageMap(); break;
    case kBuildingPray: OpenPrayView(); break;
    case kBuildingFete: GuiMgr::Open<ItemFeteView>(); break;
    case kBuildingShop1: OpenMallView(eTYPE_MALL_VIEW{1}); break;
    case kBuildingShop2: OpenMallView(eTYPE_MALL_VIEW{2}); break;
    case kBuildingShop3: OpenMallView(eTYPE_MALL_VIEW{3}); break;
    case kBuildingEscort:
        // As with the invitation code, the wait for the reply is set up before the request; no
        // view is opened here directly.
        TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_HUSONGLIST_G2C::kKey});
        PackSend::singleton()->SendRequestOpenHuSongList();
        break;
    case kBuildingPeach: OpenPeachActivityView(); break;
    case kBuildingTower: OpenTowerActivityView(); break;
    case kBuildingArena: OpenArenaView(); break;
    case kBuildingRankings: OpenRankingListView(); break;
    case kBuildingClimb: OpenZorevEvadidView(); break;
    case kBuildingFaction: EnterFactionBuilding(); break;
    case kBuildingExplore: OpenFactionExploreView(); break;
    case kBuildingFriendCopy: OpenFriendCopyView(); break;
    case kBuildingMail: OpenMailBox(); break;
    }
}

void HomePageView::NewChat() {
    SetWidgetVisible(kChatTip, true);
}

void NoticeNewChat() {
    // Without a town on screen the notice is dropped here.
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->NewChat();
}
