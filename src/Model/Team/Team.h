#pragma once

#include <array>
#include <string>
#include <vector>

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Model/Protocol/HeroTypes.h"

class Hero;
struct MSG_CG_CHARINFO_TEAM_G2C_CMD;

// Front row first, then by id; heroes without a row come last.
bool HeroInTeamSortByStandPosType(const Hero* a, const Hero* b);

// The player's line-ups, each up to five owned heroes in stand order. The newbie battle's list takes any heroes, as
// given. An unknown type reads as empty and takes no changes.
class Team : public Singleton<Team> {
public:
    // Empties every line-up, at logout.
    void Release();
    // The server's line-up message; also reads the line-ups that only the device keeps.
    void InitTeam(const MSG_CG_CHARINFO_TEAM_G2C_CMD& message);

    // False for a full line-up, and for a hero that is already in it or not the player's.
    bool AddTeamer(TEAM_TYPE type, uint32_t heroId);
    void RemoveTeamer(TEAM_TYPE type, uint32_t heroId);
    void RemoveFromAllTeams(const Hero* hero);
    void ClearTeamer(TEAM_TYPE type);

    size_t GetTeamerNum(TEAM_TYPE type) const { return Members(type).size(); }
    // Despite its name: true when the line-up holds a hero.
    bool IsTeamerEmpty(TEAM_TYPE type) const { return !Members(type).empty(); }
    Hero* GetHeroByIndex(TEAM_TYPE type, size_t position) const;
    uint32_t GetHeroIDByIndex(TEAM_TYPE type, size_t position) const;
    Hero* GetHeroByID(TEAM_TYPE type, uint32_t heroId) const;
    bool IsTeamMember(TEAM_TYPE type, uint32_t heroId) const { return GetHeroByID(type, heroId) != nullptr; }
    uint32_t GetFightValue(TEAM_TYPE type) const;

    void AddNewbieBattleTeamer(Hero* hero);
    Hero* GetNewbieBattleHero(size_t position) const { return GetHeroByIndex(TEAM_TYPE::NewbieBattle, position); }
    void ClearNewbieBattleTeam() { ClearTeamer(TEAM_TYPE::NewbieBattle); }

    // An empty file name stands for the type's default file.
    void SaveTeamData(TEAM_TYPE type, const std::string& fileName = {});
    void LoadTeamData(TEAM_TYPE type, const std::string& fileName = {});
    std::string DefaultTeamFile(TEAM_TYPE type);
    // Kept until SetRecreateFileNameFlag, which every login calls.
    const std::string& CreateZorevEvadidTeamFileName();
    void SetRecreateFileNameFlag() { m_climbFileName.clear(); }

private:
    using LineUp = std::vector<Ref<Hero>>;

    const LineUp& Members(TEAM_TYPE type) const;
    LineUp* Editable(TEAM_TYPE type);
    std::string PathOf(TEAM_TYPE type, const std::string& fileName);

    std::array<LineUp, kTeamTypeCount> m_lineUps;
    std::string m_climbFileName;
};
