/*
 * Declares the pop-up that InitView fills from the server's message, and whose buttons lead to the
 * fight or close it.
 */
#pragma once

#include "Model/Protocol/Faction.h"
#include "View/Framework/GameUILayer.h"

// The line-up that guards a house, with the way to fight it.
class FactionExploreEnemyInfoView : public Screen<FactionExploreEnemyInfoView> {
public:
    FactionExploreEnemyInfoView()
        : Screen({.name = "FactionExploreEnemyInfoView",
                  .type = eUITYPE::FactionExploreEnemyInfo,
                  .unique = true,
                  .z = kZPopup,
                  .scene = eSceneType::Explore,
                  .restoresScene = false}) {}

    void InitView(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& msg, uint32_t creatorId, uint8_t house);

private:
    void OnTap(int tag) override;
    void SetCreateIDAndHouseNo(uint32_t creatorId, uint8_t house);
    void InitTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& msg);
    void OnEvent_Fight();
    void OnEvent_Close();

    uint32_t m_creatorId = 0;
    // Counts from 1; the lookup of the house's state takes one less.
    uint8_t m_house = 1;
    // The member who guards the house; 0 means there is nobody to fight.
    uint32_t m_enemyId = 0;
};
