#pragma once

#include "Model/Arena/ArenaContestant.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Ranking/RankingListManager.h"
#include "View/Framework/GameUILayer.h"

// Another player's card over the ranking: level, VIP level, power, places, best arena place and the five heroes of the
// line-up. Any touch closes it.
class RankingInfoView : public Screen<RankingInfoView> {
public:
    RankingInfoView()
        : Screen({.name = "RankingInfoView", .type = eUITYPE::RankingInfo, .unique = true, .z = kZPopup}) {}

    // The ranking screen's entry and arena rank take the place of what `contestant` lacks.
    void InitTeamInfo(const ArenaContestant* contestant);
    void InitView(const ArenaContestant* contestant) { InitTeamInfo(contestant); }
    void SetRankingData(const RankingListPacket& entry);
    void UpdateCurDetailInfo(const MSG_CG_CHAR_CURDETAILINFO_G2C& detail);

    // The ranking screen forgets what it kept for the card.
    static void AfterClose();

    void touchEvent(Widget* sender, TouchPhase phase) override;

private:
    void ShowPlaces(uint32_t roleId);
    void ShowHead(uint32_t headCode);
    void ShowHeroes(const ArenaContestant& contestant);
};

// Shows the card unless one is open.
void ShowEnmyInfo(const ArenaContestant* contestant);
