#pragma once

#include "Common/Engine.h"
#include "Model/Notices/BattleOrigin.h"
#include "View/Guide/GuideStep.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A named row of "newbie_guide_param".
struct _GUIDE_CONFIG_PARAM {
    Vec2 point;        // replaces the step's guide point unless a coordinate is negative
    float number = 0;  // the owning screen's: a display time, a hero id, a delay
};

// What the guide reads from its two tables.
class GuideData {
public:
    std::optional<_GUIDE_CONFIG_PARAM> GetGuideParam(std::string_view name);
    std::optional<_GUIDE_CONFIG_PARAM> GetGuideParam(GuideStep step);
    // Kind 2 is the second scripted battle, any other the first.
    const std::string& GetBattleMapName(int kind);

    const std::vector<_NEWBIE_BATTLE_HERO_INFO>& GetNewbieBattleOwnHeros() const { return m_ownHeroes; }
    const std::vector<_NEWBIE_BATTLE_HERO_INFO>& GetNewbieBattleEnemyHeros() const { return m_enemyHeroes; }

protected:
    void InitNewbieBattelData();

private:
    static constexpr const char* kDefaultMap = "map_10011.jpg";

    // Does nothing once it has succeeded.
    bool LoadConfigParam();
    void LoadNewbieBattleHeros();

    std::map<std::string, _GUIDE_CONFIG_PARAM, std::less<>> m_parameters;
    bool m_parametersLoaded = false;
    std::string m_firstMap = kDefaultMap;
    std::string m_secondMap = kDefaultMap;
    std::vector<_NEWBIE_BATTLE_HERO_INFO> m_ownHeroes;
    std::vector<_NEWBIE_BATTLE_HERO_INFO> m_enemyHeroes;
};
