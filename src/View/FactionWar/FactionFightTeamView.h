#pragma once

#include <string>
#include <vector>

#include "Model/Faction/FactionFightTeams.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

// A war team's card: its heroes, their fight power, its cool-down and the button of its place.
class FactionFightTeamCellView : public Screen<FactionFightTeamCellView> {
public:
    enum class BUTTON_TYPE : uint8_t { Cancel = 1, SetAttack = 2, AttackBeforeJoin = 3, AttackAfterJoin = 4 };

    FactionFightTeamCellView() : Screen({.name = "FactionFightTeamCellView"}) {}

    // Null for a null team or parent, and when the card cannot be made.
    static FactionFightTeamCellView* AddFactionFightTeamCellView(Node* parent, const _tagFactionTeamInfoClient* team,
                                                                 unsigned index, BUTTON_TYPE type);
    void InitView(const _tagFactionTeamInfoClient& team, unsigned index, BUTTON_TYPE type);
    // The card widened to take a row of two, keeping its height.
    void Widen();

    void update(float dt) override;

    const _tagFactionTeamInfoClient& GetTeam() const { return m_team; }
    BUTTON_TYPE GetButtonType() const { return m_type; }
    uint64_t GetDeadCoolDown() const { return m_deadCoolDown; }

private:
    void OnTap(int tag) override;
    void OnEventEdit();
    void ShowCoolDown();

    _tagFactionTeamInfoClient m_team;
    BUTTON_TYPE m_type = BUTTON_TYPE::AttackAfterJoin;
    uint64_t m_deadCoolDown = 0;
    float m_elapsed = 0;
    std::string m_plainBackground;  // the layout's, for a team that does not attack
};

// The player's war teams, two cards a row, and the attack team's card above them.
class FactionFightTeamView : public Screen<FactionFightTeamView> {
public:
    FactionFightTeamView() : Screen({.name = "FactionFightTeamView", .unique = true, .z = kZTitle}) {}

    void InitView();
    void InitData(const Received<MSG_CG_FACTION_GET_ALL_TEAM_G2C>& reply);
    void InitData(const Received<MSG_CG_FACTION_CREATE_TEAM_G2C>& reply);
    void Refresh();
    void ClearTeamData() { m_teams.clear(); }
    void AddTeamInfo(const _tagCLIENT_FACTION_TEAM_INFO_PACKET* record);
    void RemoveTeam(unsigned teamId);
    void SetAttackTeam(unsigned teamId);
    void SetDefaultAttackTeam();
    const _tagFactionTeamInfoClient* GetAttackTeamInfo() const;
    bool IsHeroInTeam(unsigned heroId) const;
    void OnclickSwitch();

    bool getisCancelTeam() const { return m_isCancelTeam; }
    void setisCancelTeam(bool cancel) { m_isCancelTeam = cancel; }
    const std::vector<_tagFactionTeamInfoClient>& GetTeams() const { return m_teams; }
    FactionFightTeamCellView* GetAttackTeamCard() const { return m_attackCard.get(); }

private:
    void OnTap(int tag) override;
    FactionFightTeamCellView::BUTTON_TYPE ListButtonType();

    std::vector<_tagFactionTeamInfoClient> m_teams;
    RowList<FactionFightTeamCellView>* m_table = nullptr;
    _tagFactionTeamInfoClient m_empty;  // the card's team while none attacks
    Weak<FactionFightTeamCellView> m_attackCard;
    bool m_isCancelTeam = true;
};
