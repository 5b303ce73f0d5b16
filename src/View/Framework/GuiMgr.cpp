/*
 * Drives the game's views frame by frame: each update runs the packet and message handling, then
 * steps the battle and sets off guide steps by role level. It also keeps the single touch lock
 * that moving screens share, the list of open screens that hold guide steps back, and the return
 * to the launch screen, in which the manager itself is dropped.
 */
#include "View/Framework/GuiMgr.h"

#include "Controller/GameController.h"
#include "Controller/MessageBus.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Network/NetManager.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Render/ColorLayer.h"
#include "Render/TextureCache.h"
#include "Scene/Stage.h"
#include "View/Framework/NodeSingleton.h"
#include "View/Framework/SceneTypes.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Login/LaunchView1.h"

namespace {
// This channel's own kit leads back to the launch screen.
constexpr int kSelfReturningChannel = 7;

// Claims each touch that reaches it, so that whatever comes after it in priority gets none. Its
// colour doubles as the dimming while a screen opens.
class LockLayer : public ColorLayer {
public:
    explicit LockLayer(Color4 color) : ColorLayer(color) {
        setTouchPriority(kTouchLock);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch&) override { return true; }
};

// The guide steps that the role's level sets off, each once a login.
struct LevelGuide {
    GuideStep step;
    uint32_t level;
    bool armed = false;
};

LevelGuide levelGuides[] = {
    {GSN_SKILL_OPEN_RIGHT_MENU, 3},        {GSN_FUNCTION_OPEN_TUDIGONG_8, 8},
    {GSN_FUNCTION_OPEN_DOUXIANTAI_10, 10}, {GSN_FUNCTION_OPEN_XIANGUOYUAN_12, 12},
    {GSN_FUNCTION_OPEN_SHILIANTA_15, 15},  {GSN_FETE_OPEN_UI, 20},
    {GSN_NOISY_WELKIN_OPEN, 30},
};
}  // namespace

GuiMgr::GuiMgr() = default;
GuiMgr::~GuiMgr() = default;

GuiMgr* GuiMgr::singleton() {
    return NodeSingleton<GuiMgr>::Get();
}

void GuiMgr::cleanupSingleton() {
    NodeSingleton<GuiMgr>::Drop();
}

void GuiMgr::onEnter() {
    GameController::singleton()->addBackMainFrameObserver(this);
    ViewLayer::onEnter();
    // A guide left from an earlier entry is dropped, so that Init() works on a new one.
    if (NewbieGuide::singleton()->IsInit()) NewbieGuide::cleanupSingleton();
    NewbieGuide::singleton()->Init();
}

void GuiMgr::onExit() {
    GameController::singleton()->removeBackMainFrameObserver(this);
    TextureCache::instance().removeUnused();
    ViewLayer::onExit();
}

void GuiMgr::update(float dt) {
    GameController::singleton()->AnalysisPackData();
    MessageBus::singleton()->handleMsg();
    if (isDiscarded()) return;  // a message has logged the player out
    StepBattle(dt);
    ActiveLevelLimitNewbieGuides();
}

void GuiMgr::OnBackLaunchFrame() {
    setIsEnterGameWorld(false);
    // This drops the current manager, so the code below fetches it again through singleton()
    // instead of using its own members. It is also why update() checks isDiscarded() once the
    // messages are handled.
    cleanupSingleton();
    NewbieGuide::cleanupSingleton();
    Layouts::instance().purgeCache();

    NetManager* net = NetManager::singleton();
    net->DisconnectGameServer(false);
    net->Connect2LoginServer();
    net->SetGameServerInfo("", 0);
    Account::singleton()->SetLoginModeType({});

    singleton()->setIsAccount(true);
    if (GameController::singleton()->getQuDao() != kSelfReturningChannel) GameView::singleton()->OnEnterGameView();
    Player::singleton()->Release();
    SetBattleSceneType(eSceneType::Campaign);

    PlatformControllerBase* controller = ChannelPlatformSelector::singleton()->GetController();
    if (controller && GuiMgr::Find<LaunchView1>()) {
        GuiMgr::Find<LaunchView1>()->CloseChangeAccountView();
        controller->OnSwitchUserInGame();
    }
    PackSend::singleton()->SendAccountSwitch();
    DataAnalysis::singleton()->dataLogout();
    // Whatever speed was in force before, the launch screen runs at normal time.
    Stage::instance().scheduler().setTimeScale(1);
}

void GuiMgr::LockUITouch(uint8_t opacity, int zOrder, Node* parent, Color3 color) {
    // Only one lock stands at a time: a further request is ignored, with its opacity, z order and
    // parent, until UnlockUITouch. A lock that was discarded in the meantime is replaced.
    if (m_lock && !m_lock->isDiscarded()) return;
    m_lock = (parent ? parent : this)->addChild(make<LockLayer>(Color4(color, opacity)), zOrder);
}

void GuiMgr::UnlockUITouch() {
    if (Node* lock = std::exchange(m_lock, nullptr)) lock->removeFromParent();
}

void GuiMgr::AddGuideLimitUI(GameUILayer* screen) {
    // Removing first leaves one entry per screen, however often it enters.
    RemoveGuideLimitUI(screen);
    m_guideLimits.emplace_back(screen);
}

void GuiMgr::RemoveGuideLimitUI(const GameUILayer* screen) {
    // Entries whose screen is gone read as null and are swept out on the same pass.
    std::erase_if(m_guideLimits, [screen](const GameUILayer* open) { return !open || open == screen; });
}

bool GuiMgr::FindLimitUI(std::string_view className) const {
    return std::ranges::any_of(m_guideLimits,
                               [&](const GameUILayer* open) { return open && open->GetClsName() == className; });
}

void GuiMgr::SetAccountChangeFlag() {
    for (LevelGuide& guide : levelGuides) guide.armed = false;
}

void GuiMgr::ActiveLevelLimitNewbieGuides() {
    NewbieGuide* guide = NewbieGuide::singleton();
    if (!guide->IsInit() || guide->IsAllGuideFinished()) return;
    for (LevelGuide& row : levelGuides) {
        // One pass can set off several rows: a role at level 12 with nothing armed gets those for
        // 3, 8, 10 and 12, while 15, 20 and 30 wait. Armed rows are skipped until
        // SetAccountChangeFlag clears them.
        if (row.armed || Player::singleton()->GetRoleLevel() < row.level) continue;
        guide->SetStepActive(row.step, true);
        row.armed = true;
    }
}
