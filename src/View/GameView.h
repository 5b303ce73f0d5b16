#pragma once

#include "Common/Engine.h"
#include "Controller/GameListener.h"
#include "Scene/Layer.h"
#include "View/Framework/ScreenSlot.h"

#include <ctime>

class ComnPopView;
class GameUpdateView;
class LaunchView1;
class LoadingView;
class TimeLostView;
struct MSG_CL_EXPLORE_VERSION_L2C;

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
    void onKey(Key key) override;

    // Opens the launch screen and asks for the server list.
    void OnEnterGameView();
    // The same, later. With `skipVideo` the start no longer counts as the first.
    void setDelayEnterGameView(float seconds, bool skipVideo = false);
    void OnVersionExplore(const MSG_CL_EXPLORE_VERSION_L2C& reply);
    void OnUpdateComplete(const std::string& recordVersion, const std::string& newVersion);
    void OnSelectRole() override;
    void OnEnterMainFrame() override;

    // The local date and time: the device's at the launch, then the server's, to the minute.
    uint32_t getYear() const { return m_date.tm_year; }
    uint32_t getMon() const { return m_date.tm_mon; }
    uint32_t getDay() const { return m_date.tm_mday; }
    uint32_t getHour() const { return m_date.tm_hour; }
    uint32_t getMin() const { return m_date.tm_min; }
    // The same as the decimal digits YYMMDDhhmm.
    uint32_t GetTimeNowYMDHM() const;

    // Does nothing while one is open.
    void OpenLoadingView(eLOADING_GUI_TYPE type);
    // The overlay of the login road.
    TimeLostView* getTimeLostView() const { return m_wait.Get(); }
    void setTimeLostView(TimeLostView* overlay);
    // The last pop-up shown before the player was in the world.
    ComnPopView* getUpdateDlg() const { return m_dialog.Get(); }
    void setUpdateDlg(ComnPopView* dialog);

private:
    void ShowGameLogo();
    void OnMinutePassed();
    void OnCancelRemindUpdate();
    void ShowSelectRoleView();

    std::tm m_date;
    float m_minuteTimer = 0;
    ScreenSlot<TimeLostView> m_wait;
    ScreenSlot<ComnPopView> m_dialog;
};
