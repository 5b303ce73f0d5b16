/*
 * Gives typed access to table rows, by key or by position. The inline row getters hold no logic of
 * their own: they pick a table and pass the key to FindData or the position to FindDataByIndex, so
 * the record type decides what a key is. Rows are handed out as pointers into the tables, which
 * callers must not keep beyond the life of the rows. The server list and the seven-day prizes are
 * separate members, filled row by row through their Add methods and emptied on their own or by
 * Release.
 */
#pragma once

#include <string_view>

#include "Data/Tables/TableSet.h"

/// The client's tables, read through the engine's search paths, and two lists that servers fill.
/// Main thread only. A getter gives null for a row that is not there. To count or walk a table,
/// ask for it by its file name: `for (const auto& row : ParserManager::singleton()->fights())`.
class ParserManager : public TableSet {
public:
    static ParserManager* singleton();
    static void cleanupSingleton();

    /// Reads, or reads again, the tables that are wanted before their first use.
    bool Init();

    /// Reads the loaded tables up to "newbie_battle" again. Records keep their addresses.
    bool ReinitAfterLocalUpdate();

    /// Empties every table and both lists.
    void Release();

    const _tagRES_BATTLE* Get_RES_BATTLE_Data(uint32_t key) const { return battle().FindData(key); }
    // Fights can be reached both ways: by key here, and by position in the next getter. The two
    // numbers are not interchangeable.
    const _tagRES_FIGHT* Get_RES_FIGHT_Data(uint32_t key) const { return fights().FindData(key); }
    const _tagRES_FIGHT* Get_RES_FIGHT_DataByIndex(size_t index) const { return fights().FindDataByIndex(index); }
    // The key is a hero id. The runnerId of a "husong_type" row is a key here too.
    const _tagRES_HEROSKELETON* Get_RES_HEROSKELETON_Data(uint32_t key) const { return hero_animation().FindData(key); }
    // The key is the hero id, not the row's number: a row with number 7 and heroId 1203 is found
    // under 1203.
    const _tagRES_SUMMON_HERO* Get_RES_SUMMON_HERO_Data(uint32_t key) const { return summonlist().FindData(key); }
    const _tagRES_SUMMON_HERO* Get_RES_SUMMON_HERO_DataByIndex(size_t index) const {
        return summonlist().FindDataByIndex(index);
    }
    const _tagRES_HERO* Get_RES_HERO_Data(uint32_t key) const { return hero().FindData(key); }
    const _tagRES_ROLEHEAD* Get_RES_ROLEHEAD_DataByIndex(size_t index) const {
        return player_heads().FindDataByIndex(index);
    }
    const _tagRES_FACTIONHEAD* Get_RES_FACTIONHEAD_DataByIndex(size_t index) const {
        return faction_icons().FindDataByIndex(index);
    }
    // Holds the figures of a skill, such as damage and statuses. Its look and sound are in
    // "client_skill", under the skill id.
    const _tagRES_HERO_SKILL* Get_RES_HERO_SKILL_Data(uint32_t key) const { return skill_base().FindData(key); }
    const _tagRES_MISSION* Get_RES_MISSION_Data(uint32_t key) const { return mission().FindData(key); }
    const _tagRES_CLIENT_SKILL* Get_RES_CLIENT_SKILL_Data(uint32_t key) const { return client_skill().FindData(key); }
    // Finds a whole row by its id. To get one sound by layout name, use
    // Get_RES_UISoundEffect_Data.
    const _tagRES_UI_SOUNDEFFECT* Get_RES_UI_SOUNDEFFECT_Data(uint32_t key) const {
        return ui_soundeffect().FindData(key);
    }
    const _tagRES_DialogMessage* Get_RES_DialogMessage_Data(uint32_t key) const {
        return dialogmessage().FindData(key);
    }
    // Null for an unknown id. GetMSG builds on this and gives the id as text instead, so it suits
    // callers that need a string in every case.
    const _tagRES_MESSAGEINFO* Get_RES_MESSAGEINFO_Data(uint32_t key) const { return messageinfo().FindData(key); }
    const _tagRES_ITEM_TYPE* Get_RES_ITEM_TYPE_Data(uint32_t key) const { return items().FindData(key); }
    const _tagRES_KEYWORD* Get_RES_KEYWORD_Data(uint32_t key) const { return keyword().FindData(key); }
    const _tagRES_PLAYER* Get_RES_PLAYER_Data(uint32_t key) const { return player().FindData(key); }
    const _tagRES_STATUS* Get_RES_STATUS_Data(uint32_t key) const { return status_base().FindData(key); }
    const _tagRES_HERO_POSITION* Get_RES_HERO_POSITION_Data(uint32_t key) const {
        return hero_position().FindData(key);
    }
    // The key is the star count to be reached: the souls for going from 2 to 3 stars are in row 3.
    const _tagRES_HERO_ADDSTAR* Get_RES_HERO_ADDSTAR_Data(uint32_t key) const { return hero_stars().FindData(key); }
    // Reads "shopchoujiang_goods" only. The other goods tables have no getter here and are asked
    // for by their file names.
    const _tagRES_SHOP_GOODS* Get_RES_SHOP_GOODS7_Data(uint32_t key) const {
        return shopchoujiang_goods().FindData(key);
    }
    const _tagRES_VIP_DESCRIPTION* Get_RES_VIP_DESCRIPTION_Data(uint32_t key) const { return vip_des().FindData(key); }
    // Reads "vip", while the descriptions above come from "vip_des" and the store rows below from
    // "recharge".
    const _tagRES_VIP_LEVEL_POWER* Get_RES_VIP_LEVEL_POWER_Data(uint32_t key) const { return vip().FindData(key); }
    const _tagRES_VIP_STORE* Get_RES_VIP_STORE_Data(uint32_t key) const { return recharge().FindData(key); }
    const _tagRES_MAKEITEM* Get_RES_MAKEITEM_DataByIndex(size_t index) const {
        return makelist().FindDataByIndex(index);
    }
    const _tagRES_MAKECOST* Get_RES_MAKECOST_Data(uint32_t key) const { return makecost().FindData(key); }
    const _tagRES_COST_INC* Get_RES_COST_INC_Data(uint32_t key) const { return cost_inc().FindData(key); }
    const _tagRES_PRAY_TYPE* Get_RES_PRAY_TYPE_Data(uint32_t key) const { return pray_type().FindData(key); }
    // The key is the sum of hero id and quality: hero 1000 at quality 3 is row 1003. Ids must lie
    // further apart than the highest quality, or two heroes would share a key.
    const _tagRES_HERO_EQUIP_RELATION* Get_RES_HERO_EQUIP_RELATION_Data(uint32_t key) const {
        return hero_equips().FindData(key);
    }
    // The key is the level being left, unlike the stars: the experience for going from 9 to 10 is
    // in row 9.
    const _tagRES_HERO_UPGRADE_EXPNEED* Get_RES_HERO_UPGRADE_EXPNEED_Data(uint32_t key) const {
        return hero_upgrade().FindData(key);
    }
    const _tagRES_PLAYER_NAME* Get_RES_PLAYER_NAME_DataByIndex(size_t index) const {
        return player_name().FindDataByIndex(index);
    }
    // Reads "ta_base", which is a different table from the "activity" of Get_RES_ACTIVITY_Data.
    const _tagRES_ACTIVITY_BASE* Get_RES_ACTIVITY_BASE_Data(uint32_t key) const { return ta_base().FindData(key); }
    const _tagRES_ZOREVEVADID_REWARDS* Get_RES_ZOREVEVADID_REWARDS_Data(uint32_t key) const {
        return tiangong_reward().FindData(key);
    }
    const _tagRES_ARENA_RANKING_GIFT* Get_RES_ARENA_RANKING_GIFT_DataByIndex(size_t index) const {
        return arena_reward().FindDataByIndex(index);
    }
    const _tagRES_FACTION_EXPLORE_PRIZE* Get_RES_FACTION_EXPLORE_PRIZE_Data(uint32_t key) const {
        return search_reward().FindData(key);
    }
    const _tagRES_VIP_GIFT_BAG* Get_RES_VIP_GIFT_BAG_Data(uint32_t key) const { return vip_giftbag().FindData(key); }
    const _tagRES_NOISY_WELKIN_STAGES* Get_RES_NOISY_WELKIN_STAGES_Data(uint32_t key) const {
        return noisy_welkin_stages().FindData(key);
    }
    // The key is the sum of skill id and level: skill 2000 at level 4 is row 2004. The price in
    // that row is for the step to level 5, so look up the current level to learn what the next one
    // costs.
    const _tagRES_FACTION_SKILL* Get_RES_FACTION_SKILL_Data(uint32_t key) const {
        return faction_skill().FindData(key);
    }
    // This is the last table that ReinitAfterLocalUpdate reads again.
    const _tagRES_NEWBIE_HERO* Get_RES_NEWBIE_HERO_DataByIndex(size_t index) const {
        return newbie_battle().FindDataByIndex(index);
    }
    const _tagRES_ARENANPCDATA* Get_RES_ARENANPCDATA_Data(uint32_t key) const { return arena_npcdata().FindData(key); }
    const _tagRES_FRIENDCOPY_RULE* Get_RES_FRIENDCOPY_RULE_Data(uint32_t key) const {
        return friendcopy_rule().FindData(key);
    }
    const _tagRES_FRIENDCOPYGUANKA_DATA* Get_RES_FRIENDCOPYGUANKA_DATA_Data(uint32_t key) const {
        return friendcopy_stages().FindData(key);
    }
    // The key is the faction's level, and the row says how much construction finishes that same
    // level.
    const _tagRES_FACTION_BASE* Get_RES_FACTION_BASE_Data(uint32_t key) const { return faction_base().FindData(key); }
    const _tagRES_FACTION_CONSTRUCT* Get_RES_FACTION_CONSTRUCT_Data(uint32_t key) const {
        return faction_construct().FindData(key);
    }
    // Only the first row of this table counts, so it is fetched by position and its key need not
    // be known.
    const _tagRES_FACTION_TREE* Get_RES_FACTION_TREE_DataByIndex(size_t index) const {
        return factiontree_base().FindDataByIndex(index);
    }
    const _tagRES_FACTION_TREE_TYPE* Get_RES_FACTION_TREE_TYPE_Data(uint32_t key) const {
        return factiontree_type().FindData(key);
    }
    // Bonds are looked through by position. A bond may name fewer than five heroes, so skip the
    // zeros in heroIds.
    const _tagRES_XIANYUAN* Get_RES_XIANYUAN_DataByIndex(size_t index) const {
        return groupskill().FindDataByIndex(index);
    }
    // The key is the escort's grade. The row's runnerId leads on to Get_RES_HEROSKELETON_Data for
    // the figure.
    const _tagRES_HUSONG_TULV_DATA* Get_RES_HUSONGTULV_DATA_Data(uint32_t key) const {
        return husong_type().FindData(key);
    }
    const _tagRES_HUSONG_RULE* Get_RES_HUSONG_RULE_Data(uint32_t key) const { return husong_rule().FindData(key); }
    // As with the faction tree, only the first row counts.
    const _tagRES_FACTION_FIGHT* Get_RES_FACTION_FIGHT_DataByIndex(size_t index) const {
        return faction_war().FindDataByIndex(index);
    }
    // The key is a hero id. Elements count from 1 but the affinities array from 0, so the affinity
    // for element 3 is affinities[2].
    const _tagRES_WUXING_HERO* Get_RES_WUXING_HERO_Data(uint32_t key) const { return wuxing_hero().FindData(key); }
    // The key is an element, such as the one in a hero's row above.
    const _tagRES_WUXING_TYPE* Get_RES_WUXING_TYPE_Data(uint32_t key) const { return wuxing_type().FindData(key); }
    const _tagRES_SDK* Get_RES_SDK_Data(uint32_t key) const { return sdk().FindData(key); }
    const _tagRES_ACTIVITY* Get_RES_ACTIVITY_Data(uint32_t key) const { return activity().FindData(key); }
    const _tagRES_ACTIVITY* Get_RES_ACTIVITY_DataByIndex(size_t index) const {
        return activity().FindDataByIndex(index);
    }

    // The address of the table itself, so it is not null even when the table has no rows.
    const Parser<_tagRES_CLIENT_SKILL>* Get_RES_CLIENT_SKILL_Ptr() const { return &client_skill(); }

    /// The sound file in one slot of a layout's row; null without a row or for an empty slot.
    const char* Get_RES_UISoundEffect_Data(std::string_view layout, UISOUNDEFFECT_DATA slot) const;

    /// The first row of an id stays. Releasing the list ends the life of its rows.
    void Add_RES_SERVER_LIST(const _tagRES_SERVER_LIST& row) { m_servers.Add(row.id, row); }
    // Null for each id once the list is released, until rows are added again.
    const _tagRES_SERVER_LIST* Get_RES_SERVER_LIST_Data(uint32_t id) const { return m_servers.FindData(id); }
    const _tagRES_SERVER_LIST* Get_RES_SERVER_LIST_DataByIndex(size_t index) const {
        return m_servers.FindDataByIndex(index);
    }
    uint32_t Get_RES_SERVER_LIST_Size() const { return m_servers.Size(); }
    void Release_RES_SERVER_LIST() { m_servers.Release(); }

    /// The first row of an id stays.
    void Add_RES_KAIFU_7DAYPRIZE2_CLIENT(const _tagRES_KAIFU_7DAYPRIZE2_CLIENT& row) {
        // A repeated id does not refresh a prize. To take new data for it, release the list first
        // and then add the rows.
        m_sevenDayPrizes.Add(row.id, row);
    }
    const _tagRES_KAIFU_7DAYPRIZE2_CLIENT* Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Data(uint32_t id) const {
        return m_sevenDayPrizes.FindData(id);
    }
    const _tagRES_KAIFU_7DAYPRIZE2_CLIENT* Get_RES_KAIFU_7DAYPRIZE2_CLIENT_DataByIndex(size_t index) const {
        return m_sevenDayPrizes.FindDataByIndex(index);
    }
    uint32_t Get_RES_KAIFU_7DAYPRIZE2_CLIENT_Size() const { return m_sevenDayPrizes.Size(); }
    void Release_RES_KAIFU_7DAYPRIZE2_CLIENT() { m_sevenDayPrizes.Release(); }

private:
    // Private, so that singleton() is the one way to get a manager.
    ParserManager();

    // Neither list is a registered table: Init and ReinitAfterLocalUpdate leave both alone, and
    // Release has to name them.
    Parser<_tagRES_SERVER_LIST> m_servers;
    Parser<_tagRES_KAIFU_7DAYPRIZE2_CLIENT> m_sevenDayPrizes;
};
