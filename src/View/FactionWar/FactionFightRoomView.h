#pragma once

#include <array>
#include <string>
#include <vector>

#include "Common/Engine.h"
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/GameUILayer.h"

class Hero;

// A war enemy as the client keeps it: a stronghold's defender, or a random enemy with its heroes.
struct _tagFACTION_ENEMY_HERO_INFO_CLIENT {
    uint32_t roleId = 0;  // 0 in a room marks an empty stronghold
    std::string name;
    std::string factionName;
    uint32_t level = 0;
    uint32_t headId = 0;      // a random enemy's player head; a defender's hero on the stronghold
    uint32_t fightPower = 0;  // a random enemy's five heroes together
    std::array<Ref<Hero>, kTeamSize> heroes;
    float hpPercent = 100;  // a defender's, within 0 to 100
    uint32_t teamId = 0;
};

// One of the three rooms: five strongholds, held or empty.
class FactionFightRoomView : public Screen<FactionFightRoomView> {
public:
    FactionFightRoomView()
        : Screen({.name = "FactionFightRoomView",
                  .type = eUITYPE::FactionFightRoom,
                  .stack = Stack::Back,
                  .scene = eSceneType::FactionWar}) {}

    bool InitData(const Received<MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C>& reply);
    // Carries no room: the stored one stays.
    bool InitData(const Received<MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C>& reply);
    void AddRoleData(const _tagFACTION_ROOM_INFO_PACKET* record);
    void RefreshShow();
    void ClearData() { m_records.clear(); }
    // 100 for a role that holds none of this room's strongholds.
    float GetHpPercent(unsigned roleId) const;
    FACTION_FIGHT_TYPE GetRoomType() const { return m_room; }
    const std::vector<_tagFACTION_ENEMY_HERO_INFO_CLIENT>& GetRecords() const { return m_records; }
    // Nothing to do: the room is asked for again after the battle.
    void OnPopFromMemory() {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventAttackEmptyStronghold(FACTION_FIGHT_STRONGHOLD_NUM stronghold);

    FACTION_FIGHT_TYPE m_room = FACTION_FIGHT_TYPE::Mid;
    std::vector<_tagFACTION_ENEMY_HERO_INFO_CLIENT> m_records;
};

// A defender on a stronghold: its hero's skeleton, level, names and what is left of its HP.
class FactionFightRoomRoleInfoView : public Screen<FactionFightRoomRoleInfoView> {
public:
    FactionFightRoomRoleInfoView() : Screen({.name = "FactionFightRoomRoleInfoView"}) {}

    // Null for a null record.
    static FactionFightRoomRoleInfoView* CreateRoomRoleInfoView(const _tagFACTION_ENEMY_HERO_INFO_CLIENT* record);
    void InitView(const _tagFACTION_ENEMY_HERO_INFO_CLIENT& record);
    uint32_t GetRoleID() const { return m_roleId; }

private:
    void OnTap(int tag) override;
    void OnEventLookUpEnemyInfo();

    uint32_t m_roleId = 0;
};

// A looked-up defender's team, to attack.
class FactionFightEnemyInfoView : public Screen<FactionFightEnemyInfoView> {
public:
    FactionFightEnemyInfoView() : Screen({.name = "FactionFightEnemyInfoView", .unique = true, .z = kZPopup}) {}

    bool InitView() { return true; }
    void InitData(const Received<MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C>& reply);
    void ClearHeros() { m_heroes = {}; }
    uint32_t GetRoleID() const { return m_roleId; }

private:
    void OnTap(int tag) override;
    void OnEventAttack();

    uint32_t m_roleId = 0;
    uint32_t m_teamId = 0;
    uint32_t m_factionId = 0;
    std::array<Ref<Hero>, kTeamSize> m_heroes;
};
