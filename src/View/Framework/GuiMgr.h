#pragma once

#include "Controller/GameListener.h"
#include "View/Framework/Layering.h"
#include "View/Framework/ScreenSlot.h"
#include "View/Framework/UIType.h"
#include "View/Framework/ViewLayer.h"

#include <optional>
#include <string>

enum class eMISSION_CLASSIFY_TYPE : uint32_t;
enum class eTYPE_MALL_VIEW : uint32_t;
enum class TEAM_TYPE : uint32_t;

// A screen of which at most one is open: declares its slot, getX() and setX(). X names a class, which takes no
// parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define GUI_SCREEN(X)                                                                                                  \
private:                                                                                                               \
    ScreenSlot<class X> m_##X;                                                                                         \
                                                                                                                       \
public:                                                                                                                \
    X* get##X() const {                                                                                                \
        return m_##X.Get();                                                                                            \
    }                                                                                                                  \
    template <class T = X>                                                                                             \
    void set##X(std::type_identity_t<T>* screen) {                                                                     \
        m_##X.Set(screen);                                                                                             \
    }
// NOLINTEND(bugprone-macro-parentheses)

// A screen put aside while a battle runs.
struct UI_MEMORY_OPEN_TAG {
    eUITYPE type = eUITYPE::None;
    Ref<GameUILayer> screen;
    // What the hero list had open on top of it.
    Ref<GameUILayer> heroDetail;
    Ref<GameUILayer> itemSource;
};

// The view manager: the parent of the game world's screens. It exists from the start, pumping the network, and joins
// the tree when the player enters the world. Each feature's operations are in that feature's folder, as GuiMgr*.cpp.
// An Open operation is false when the screen is open already or cannot be made; closing a closed screen does nothing.
class GuiMgr : public ViewLayer, public GameListener {
public:
    GuiMgr();
    ~GuiMgr() override;

    static GuiMgr* singleton();
    static void cleanupSingleton();

    void onEnter() override;
    void onExit() override;
    // Called by the root view: delivers messages, then steps the battle.
    void update(float dt) override;
    // Logs out. This manager is replaced by a fresh one.
    void OnBackLaunchFrame();

    bool getIsTourister() const { return m_isTourister; }
    void setIsTourister(bool tourist) { m_isTourister = tourist; }
    bool getIsEnterGameWorld() const { return m_isEnterGameWorld; }
    void setIsEnterGameWorld(bool entered) { m_isEnterGameWorld = entered; }
    // Set after a logout.
    bool getIsAccount() const { return m_isAccount; }
    void setIsAccount(bool isAccount) { m_isAccount = isAccount; }
    int32_t getServerTime() const { return m_serverTime; }
    void setServerTime(int32_t seconds) { m_serverTime = seconds; }

    // The stack of full screens that the back action closes. A screen leaves it when it is closed.
    void AddUI(GameUILayer* screen);
    void PopUI();
    GameUILayer* GetBackUI() const { return GetUI(GetUISize() - 1); }
    GameUILayer* GetUI(int index) const;
    int GetUISize() const;
    bool UIOpendListEmpty() const { return GetUISize() == 0; }
    void OnBackClicked();

    // There is one lock, and no counting. Without a parent it goes into the manager.
    void LockUITouch(uint8_t opacity, int zOrder, Node* parent = nullptr, Color3 color = kBlack);
    void UnlockUITouch();

    // Only the screen pushed last is remembered.
    void PushMemoryUI(GameUILayer* screen);
    bool PopMemoryUI(eUITYPE type);
    GameUILayer* GetMemoryUI(eUITYPE type) const;

    // The open screens that can keep a guide step from starting, by class name.
    void AddGuideLimitUI(GameUILayer* screen);
    void RemoveGuideLimitUI(const GameUILayer* screen);
    bool FindLimitUI(std::string_view className) const;
    bool HasLimitUIOpen() const { return !m_guideLimits.empty(); }
    static void SetAccountChangeFlag();

    GUI_SCREEN(TimeLostView)
    bool OpenTimeLostView();
    void CloseTimeLostView() { m_TimeLostView.ClosePlain(); }

    GUI_SCREEN(LaunchView1)

    // Home

    GUI_SCREEN(HomePageView)
    bool OpenHomePageView();
    void CloseHomePageView() { m_HomePageView.ClosePlain(); }
    void RevealHomePageView();
    // Load and unload the town's skeletons.
    void onReloadMemory();
    void onClearMemory();

    GUI_SCREEN(TitleUILayer)
    bool OpenTitleUILayer();
    void CloseTitleUILayer() { m_TitleUILayer.ClosePlain(); }
    // Builds the bar anew, which also puts it first for touches. It shows the player's head or the back button.
    void ReLoadTitleUI(bool showHead);
    void CloseShopTitle();
    bool getBarCurState() const { return m_barCurState; }
    void setBarCurState(bool unfolded) { m_barCurState = unfolded; }
    void setNoTitlePriorityChange(bool keep) { m_noTitlePriorityChange = keep; }

    // Battle

    GUI_SCREEN(BattleManagerView)
    bool OpenBattleMgrView(uint32_t stageId, bool flag);
    void CloseBattleMgrView();
    void HideBattleMgrView() { m_BattleManagerView.Hide(); }
    void ShowBattleMgrView() { Show(m_BattleManagerView); }
    // True while the stage map is open.
    bool getisCloseHomePageView() const { return m_isCloseHomePageView; }
    void setisCloseHomePageView(bool closed) { m_isCloseHomePageView = closed; }

    GUI_SCREEN(FightInfoView)
    bool OpenFightInfoView(uint32_t stageId);
    void CloseFightInfoView(bool forget);
    // The stage whose information is open, or 0.
    uint32_t getBattleIDOfFightView() const { return m_battleIdOfFightView; }

    GUI_SCREEN(SweepBuyView)

    GUI_SCREEN(TeamInfoView)
    bool OpenTeamInfoView(TEAM_TYPE team);
    void CloseTeamInfoView();

    GUI_SCREEN(FightSceneView)
    bool OpenFightSceneView();
    void CloseFightSceneView();
    // Leaves a battle; with `restore`, the screen it was started from comes back.
    void DealWithEixtScene(bool won, bool restore);
    void OpenSecretMall();

    // Heroes

    GUI_SCREEN(HeroListView)
    bool OpenHeroListView();
    void CloseHeroListView() { CloseMenuScreen(m_HeroListView); }
    bool ShowHeroListView(UI_MEMORY_OPEN_TAG& memory);
    void HideHeroListView();

    GUI_SCREEN(ExpUseView)
    bool OpenExpUseView(uint32_t itemId);
    void CloseExpUseView() { m_ExpUseView.CloseStyled(); }

    GUI_SCREEN(ItemFeteView)
    bool OpenItemFeteView();

    // Items

    GUI_SCREEN(BackpackView)
    bool OpenBackpackView();
    void CloseBackpackView() { CloseMenuScreen(m_BackpackView); }

    GUI_SCREEN(MaterialView)
    bool OpenMaterialView();
    void CloseMaterialView() { CloseMenuScreen(m_MaterialView); }

    GUI_SCREEN(ItemInfoView)
    bool OpenItemInfoView();
    void CloseItemInfoView() { m_ItemInfoView.CloseStyled(); }

    GUI_SCREEN(SellItemView)

    GUI_SCREEN(ChestRewardView)
    bool OpenChestRewardView();
    void CloseChestRewardView() { m_ChestRewardView.CloseStyled(); }

    GUI_SCREEN(ActivityBoxPrizeListView)
    bool OpenActivityBoxPrizeListView();
    void CloseActivityBoxPrizeListView() { m_ActivityBoxPrizeListView.CloseStyled(); }

    // Shops

    GUI_SCREEN(MallView)
    // Asks the server, whose reply opens the shop.
    bool OpenMallView(eTYPE_MALL_VIEW shop);
    bool OpenMallView(const struct MSG_CG_STORE_CAN_REFRESH_G2C& reply);
    void CloseMallView();

    GUI_SCREEN(CoinFetchingView)
    bool OpenCoinFetchingView();
    void BuyTokenQuickly();

    GUI_SCREEN(VipView)
    bool OpenVipView() { return OpenVipViewWithTouchPriority(0); }
    bool OpenVipViewWithTouchPriority(int priority);
    void CloseVipView() { m_VipView.CloseStyled(); }

    // Pray

    GUI_SCREEN(PrayView)
    bool OpenPrayView();
    void ClosePrayView();

    GUI_SCREEN(PrayResultView)
    bool OpenPrayResultView(const struct _tagPrayRewardItem* items, uint32_t count);

    // Player

    GUI_SCREEN(PlayerInfoView)
    bool OpenPlayerInfoView();
    void ClosePlayerInfoView() { m_PlayerInfoView.CloseStyled(); }

    GUI_SCREEN(PlayerChangeHeadPhotoView)
    bool OpenPlayerChangeHeadPhotoView();
    void ClosePlayerChangeHeadPhotoView() { m_PlayerChangeHeadPhotoView.CloseStyled(); }

    GUI_SCREEN(PlayerChangeNameView)
    bool OpenPlayerChangeNameView();
    void ClosePlayerChangeNameView() { m_PlayerChangeNameView.CloseStyled(); }

    GUI_SCREEN(PlayerChangeSysConfigView)
    bool OpenPlayerChangeSysConfigView();
    void ClosePlayerChangeSysConfigView() { m_PlayerChangeSysConfigView.CloseStyled(); }

    GUI_SCREEN(PlayerExchangeCodeRewardView)
    bool OpenPlayerExchangeCodeRewardView();

    // Sign-in

    GUI_SCREEN(SignView)
    bool OpenSignView();
    void CloseSignView() { m_SignView.CloseStyled(); }

    // Tasks

    GUI_SCREEN(TaskView)
    bool OpenTaskView();
    bool OpenTaskView(eMISSION_CLASSIFY_TYPE kind);
    void CloseTaskView();

private:
    // Makes the screen and adds it, calling `prepare` in between. Null when it is open already or cannot be made.
    template <class T, class Prepare = void (*)(T&)>
    T* Open(
        ScreenSlot<T>& slot, int zOrder = kZScreen, Prepare prepare = [](T&) {}) {
        T* screen = slot.Get() ? nullptr : T::CreateGameUILayer();
        if (!screen) return nullptr;
        slot.Set(screen);
        prepare(*screen);
        return addChild(screen, zOrder);
    }
    void Show(ScreenSlotBase& slot);
    // Closes one of the screens of the title bar's menu.
    void CloseMenuScreen(ScreenSlotBase& slot);
    void SetTitlePanelShown(bool shown);

    void StepBattle(float dt);
    void ActiveLevelLimitNewbieGuides();
    void PutAsideHeroList(UI_MEMORY_OPEN_TAG& memory);
    void BackWithoutStack();
    void CloseStacked(eUITYPE type);
    void PruneStack() const;

    mutable std::vector<Weak<GameUILayer>> m_stack;
    std::optional<UI_MEMORY_OPEN_TAG> m_memory;
    std::vector<Weak<GameUILayer>> m_guideLimits;
    Weak<Node> m_lock;
    int32_t m_serverTime = 0;
    uint32_t m_battleIdOfFightView = 0;
    bool m_isTourister = false;
    bool m_isEnterGameWorld = false;
    bool m_isAccount = false;
    bool m_noTitlePriorityChange = false;
    bool m_barCurState = true;
    bool m_isCloseHomePageView = false;
};

#undef GUI_SCREEN
