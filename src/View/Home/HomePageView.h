#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Home/TownBuildings.h"

#include "Render/PictureAtlas.h"

// The town: four parallax layers with a building for each feature. It also opens a new player's story.
class HomePageView : public Screen<HomePageView> {
public:
    HomePageView()
        : Screen({.name = "HomePageView",
                  .type = eUITYPE::HomePage,
                  .layout = "HomePage.json",
                  .unique = true,
                  .plainClose = true}) {}
    ~HomePageView() override;

    // The next town to open is the first of a login.
    static void SetFirstCreateFlag() { s_bFirstCreate = true; }

    // As a tap on it: opens its feature, or tells the level that is missing.
    void EnterBuilding(BuildingTag building);
    void OnEvent_OpenHuSong();
    // Asks for the player's own code, whose reply opens the invitation window.
    void OnEvent_OpenInvationCodeView();
    void OnEvent_OpenFaction() { EnterBuilding(kBuildingFaction); }
    void OnEvent_OpenFriendCopy() { EnterBuilding(kBuildingFriendCopy); }
    void OnEvent_OpenSocial();

    // After a level-up: the buildings that have opened come to life, at the role's level or at `roleLevel`.
    void UpdateBuildings();
    void UpdateBuildings(uint32_t roleLevel);
    // Shows a building and lets it take touches.
    void ShowBuilding(BuildingTag building);

    void SetPrizeMailRedPointShow(bool shown);
    void NewChat();
    void ActivityRedPointIsVisible();

    // x is 0 at the left end, and negative beyond.
    void ScrollRight(float x);
    void ScrollToLeft() { ScrollRight(0); }
    void ScrollToRight() { ScrollRight(RightEnd()); }

    void CreateBlackLayer();
    void CloseBlackLayer();
    // The comic between the two scripted battles; its end starts the second.
    void playComic2();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void touchEvent(Widget* sender, TouchPhase phase) override;
    void close() override {}

    GuideDisplay GetGuideUI(GuideStep step) override;
    bool ExecuteGuideStepOperation(GuideStep step) override;
    void OnGuideStepFinished(GuideStep step) override;

private:
    // Where the town stands at a login, and for the guide's first steps.
    static constexpr float kTownSquare = -250;

    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;

    void InitAsycn(int stage);
    void AddScenery();
    void AddBackgroundEffects();
    void AddBuilding(const TownBuilding& building);
    float RightEnd() const;
    float ScrollOffset() const;
    void FollowGrass(float seconds);
    void FuncBuildingSelectEffect(const Widget& sender, TouchPhase phase);

    void UpdateRedPoints();
    void Update7DaysPrizeTips();

    void EnterGuide();
    void TriggerGuides();
    void playComic();

    static inline bool s_bFirstCreate = false;
    // The town's pictures share pages, so that it draws in few calls.
    Ref<PictureAtlas::Gathering> m_atlas = PictureAtlas::begin("town");
    int m_setUpStage = 0;
    Weak<Widget> m_litLight;
    Weak<Node> m_blackLayer;
};
