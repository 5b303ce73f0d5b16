#pragma once

#include <optional>

#include "Model/Faction/FactionFightTeams.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/GameUILayer.h"

// The faction war's page: the three rooms and their holders, joining, the teams, the ranking, the random enemies,
// and worship or the winners' reward once the war is decided.
class FactionFightHomePageView : public Screen<FactionFightHomePageView> {
public:
    FactionFightHomePageView()
        : Screen({.name = "FactionFightHomePageView",
                  .type = eUITYPE::FactionFightHomePage,
                  .stack = Stack::Back,
                  .scene = eSceneType::FactionWar}) {}

    // False for a result other than 0 and "no war information".
    bool InitData(const Received<MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C>& reply);
    void JoinFightSuccess(const Received<MSG_CG_FACTION_JOIN_FIGHT_G2C>& reply);
    void UpdateAttackTeamInfo(const _tagFactionTeamInfoClient* team);
    // Nothing to do: the page shows what it showed before the battle.
    void OnPopFromMemory() {}

    bool IsOwnFactionWinner() const { return m_ownFactionWins; }
    const std::optional<_tagFactionTeamInfoClient>& GetAttackTeam() const { return m_attackTeam; }

private:
    bool init() override;
    void OnTap(int tag) override;
    void ShowBlank();
    void ShowOpenWar(std::span<const _tagCLIENT_FACTION_TEAM_INFO_PACKET> teams);
    void ShowButton(int tag, bool shown);
    // The plates under the halls, which hold their names.
    void ShowNamePlates(bool shown);
    void OnEventWorShip();
    void OnEventTeam();
    void OnEventFight();
    void OnEventEnterRoom(FACTION_FIGHT_TYPE room);
    static void SendFactionJoinFight();

    std::optional<_tagFactionTeamInfoClient> m_attackTeam;
    bool m_ownFactionWins = false;
};
