#pragma once

#include "Common/Engine.h"
#include "Controller/GameListener.h"
#include "Scene/Layer.h"
#include "View/Framework/ScreenSlot.h"

class ComnPopView;
class LaunchView1;
class LoadingView;
class TimeLostView;

enum class eLOADING_GUI_TYPE { IntoHome = 1, IntoBattle = 2, OutOfBattle = 3 };

// Seconds of game time since the launch.
extern double g_dbGameTime;

// The root view: the parent of the launch screen, the loading screen and the view manager. It owns the frame tick.
class GameView : public Layer, public GameListener {
public:
    GameView();
    ~GameView() override;

    static GameView* singleton();
    static void cleanupSingleton();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Opens the launch screen and asks for the server list.
    void OnEnterGameView();
    void OnEnterMainFrame() override;

    LaunchView1* getLaunchView1() const { return m_launch.Get(); }
    LoadingView* getLoadingView() const { return m_loading.Get(); }
    // Does nothing while one is open.
    void OpenLoadingView(eLOADING_GUI_TYPE type);
    void CloseLoadingView() { m_loading.ClosePlain(); }
    // The overlay of the login road.
    TimeLostView* getTimeLostView() const { return m_wait.Get(); }
    void setTimeLostView(TimeLostView* overlay);
    // The last pop-up shown before the player was in the world.
    ComnPopView* getUpdateDlg() const { return m_dialog.Get(); }
    void setUpdateDlg(ComnPopView* dialog);

private:
    ScreenSlot<LaunchView1> m_launch;
    ScreenSlot<LoadingView> m_loading;
    ScreenSlot<TimeLostView> m_wait;
    ScreenSlot<ComnPopView> m_dialog;
};
