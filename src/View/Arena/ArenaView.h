#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/GameUILayer.h"

class AreanRankingListView;

// The arena's home: the own defence line-up and places, the three opponents, the day's challenges and the wait
// between them, and the ways to the ranking, the records, the rules, the arena shop and the mirror.
class ArenaView : public Screen<ArenaView> {
public:
    static constexpr uint32_t kChallengesPerDay = 5;

    ArenaView()
        : Screen({.name = "ArenaView",
                  .type = eUITYPE::Arena,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .scene = eSceneType::Arena,
                  .origin = {eSceneType::Arena},
                  .closeSound = true}) {}

    void InitView();
    void InitTeamInfo();
    void InitEnmyInfo();
    void UpdatePlacePos();
    // The line-up screen's OK for a challenge: asks whether the chosen opponent may be fought.
    void StartPK();
    // The wait between challenges is the server's, not kept on the device.
    void LoadTimeData() {}
    void SaveTimeData() {}
    // The ranking's reply opens the list over the screen.
    void OpenAreanRankingListView();
    AreanRankingListView* getAreanRankingListView() const;

    TEAM_TYPE getTeamType() const { return m_teamType; }
    Button& getClearCoolDownBtn() const;
    static uint32_t restPKTimes();

    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void ShowCooldown(uint32_t seconds, std::string text);
    void Challenge(int tag);
    void EditDefence();
    void OfferPurchase();
    void BuyChanglleNum(uint32_t price);
    void OfferClearing();

    int m_challengeTag = 0;
    TEAM_TYPE m_teamType = TEAM_TYPE::Attack;
    uint32_t m_cooldown = 0;
};

// Opens the screen and asks for the opponents and the own place.
bool OpenArenaView();
// The place label's text: "5000+" for none and for places beyond 5000.
std::string ArenaPlaceText(uint32_t place);
