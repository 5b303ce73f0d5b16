#pragma once

#include "Controller/GameListener.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/Layering.h"
#include "View/Framework/UIType.h"
#include "View/Framework/ViewLayer.h"

#include <optional>
#include <string>

// Open<T>'s default: nothing to prepare.
struct NoPrepare {
    void operator()(const GameUILayer& /*screen*/) const {}
};

// A screen put aside while a battle runs.
struct UI_MEMORY_OPEN_TAG {
    eUITYPE type = eUITYPE::None;
    Ref<GameUILayer> screen;
    // What the hero list had open on top of it.
    Ref<GameUILayer> heroDetail;
    Ref<GameUILayer> itemSource;
};

// The view manager: the parent of the game world's screens. It exists from the start, pumping the network, and joins
// the tree when the player enters the world. A screen is opened, found and closed by its class: Open<T>, Find<T>,
// Close<T>; what is fixed about it is in its traits. Each feature's own operations are free functions in its folder.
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

    // Loads and unloads the town's skeletons.
    void onReloadMemory();
    void onClearMemory();
    // Builds the title bar anew, which also puts it first for touches. It shows the player's head or the back button.
    void ReLoadTitleUI(bool showHead);
    // The shops with a money of their own show it in place of the bar's counters.
    void CloseShopTitle();
    void SetTitlePanelShown(bool shown);
    bool getBarCurState() const { return m_barCurState; }
    void setBarCurState(bool unfolded) { m_barCurState = unfolded; }
    void setNoTitlePriorityChange(bool keep) { m_noTitlePriorityChange = keep; }
    // Clears the flag that spares the title bar's touch priority once, and says whether it was set.
    bool TakeNoTitlePriorityChange() { return std::exchange(m_noTitlePriorityChange, false); }
    // True while the stage map is open.
    bool getisCloseHomePageView() const { return m_isCloseHomePageView; }
    void setisCloseHomePageView(bool closed) { m_isCloseHomePageView = closed; }
    // The stage whose information is open, or 0.
    uint32_t getBattleIDOfFightView() const { return m_battleIdOfFightView; }
    void setBattleIDOfFightView(uint32_t stageId) { m_battleIdOfFightView = stageId; }

    // Screens by class

    // Makes a T, runs `prepare` on it and adds it at its traits' z-order. Null when a unique T is open already
    // (nothing changes then) or when it cannot be made. The caller runs whatever else its opening takes.
    template <class T, class Prepare = NoPrepare, class... Args>
    static T* Open(Prepare&& prepare = {}, Args&&... args) {
        return OpenOn<T>(*singleton(), std::forward<Prepare>(prepare), std::forward<Args>(args)...);
    }
    // The same, on another node.
    template <class T, class Prepare = NoPrepare, class... Args>
    static T* OpenOn(Node& parent, Prepare&& prepare = {}, Args&&... args) {
        if (Find<T>()) return nullptr;
        T* screen = T::CreateGameUILayer(std::forward<Args>(args)...);
        if (!screen) return nullptr;
        prepare(*screen);
        return parent.addChild(screen, screen->Traits().z);
    }
    // The open unique T, wherever its parent, also while it is hidden; null from the start of its styled close.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindScreen(ScreenKey<T>()));
    }
    // The open screen that a battle of that kind goes back to.
    static GameUILayer* FindByOrigin(eSceneType battle) { return FindScreenByOrigin(battle); }
    // T's own steps before its close, also when it is not open; its styled or plain close; its steps after.
    template <class T>
    static void Close() {
        if (T* screen = Find<T>()) {
            screen->CloseScreen();
        } else {
            T::BeforeClose();
        }
    }
    // Takes T out of the tree, paused and still found, until Show<T>.
    template <class T>
    static void Hide() {
        HideScreen(ScreenKey<T>());
    }
    // Adds a hidden T again and reloads the title bar. False when none was hidden.
    template <class T>
    bool Show() {
        if (!ShowScreen(ScreenKey<T>())) return false;
        ReLoadTitleUI(false);
        return true;
    }
    // Leaves T as it is but no longer finds it: a screen put aside. Remember<T> takes it back.
    template <class T>
    static void Forget() {
        ForgetScreen(ScreenKey<T>());
    }
    template <class T>
    static void Remember(T* screen) {
        RememberScreen(ScreenKey<T>(), screen, screen);
    }

private:
    void StepBattle(float dt);
    void ActiveLevelLimitNewbieGuides();
    void BackWithoutStack();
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
