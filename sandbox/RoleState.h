#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/StoredValues.h"

namespace sandbox {

struct HeroState {
    static constexpr int32_t kNoClimbHp = INT32_MAX;

    uint8_t level = 1;
    uint32_t exp = 0;
    uint32_t quality = 1;
    uint8_t stars = 1;
    std::array<uint32_t, kEquipSlots> equipIds{};
    std::array<uint32_t, kEquipSlots> equipExp{};
    std::array<uint8_t, kEquipSlots> equipLevels{};
    std::array<uint8_t, kSkillSlots> skillLevels{1, 1, 1, 1, 1};
    std::array<uint32_t, kAddValueCount> addValues{};
    int32_t climbHp = kNoClimbHp;
    int32_t climbAnger = 0;

    // ConvertHeroRecord makes the form in which other players see it.
    _tagCLIENT_HERO_PACKET record(uint32_t heroId) const;

    bool operator==(const HeroState&) const = default;
    void fields(auto& field) {
        field("level", level);
        field("exp", exp);
        field("quality", quality);
        field("stars", stars);
        field("equipIds", equipIds);
        field("equipExp", equipExp);
        field("equipLevels", equipLevels);
        field("skillLevels", skillLevels);
        field("addValues", addValues);
        field("climbHp", climbHp);
        field("climbAnger", climbAnger);
    }
};

struct StageState {
    uint8_t stars = 0;
    uint16_t fightsToday = 0;
    uint16_t resetsToday = 0;

    bool operator==(const StageState&) const = default;
    void fields(auto& field) {
        field("stars", stars);
        field("fightsToday", fightsToday);
        field("resetsToday", resetsToday);
    }
};

// Hero ids; 0 is an empty place.
using LineUp = std::array<uint32_t, kTeamSize>;

// What every role has. The names in fields() are those of the seed files.
struct RoleState {
    static constexpr size_t kMaxNameBytes = 24;
    static constexpr uint32_t kDefaultHead = 101000;
    static constexpr uint32_t kSecondsPerPoint = 300;  // of stamina and of skill alike

    uint32_t id = 0;
    uint32_t accountId = 0;
    uint16_t server = 0;
    std::string name;
    uint32_t head = kDefaultHead;
    uint8_t level = 1;
    uint32_t exp = 0;

    uint32_t silver = 0;
    uint32_t diamonds = 0;
    uint32_t stamina = 0;
    uint32_t contribution = 0;  // the client learns of it from the faction's messages only

    std::map<uint32_t, HeroState> heroes;
    std::map<uint32_t, uint16_t> bag;  // item id -> count, never 0
    std::map<TEAM_TYPE, LineUp> lineUps;
    std::map<uint32_t, StageState> stages;  // those won

    std::array<uint32_t, kDwordValueCount> dwordValues{};
    std::array<uint16_t, kWordValueCount> wordValues{};
    std::array<uint8_t, kDailyStateCount> dailyStates{};
    std::array<uint8_t, kOtherStateCount> otherStates{};

    uint32_t secondsToStamina = kSecondsPerPoint;
    uint32_t secondsToSkillPoint = kSecondsPerPoint;
    int64_t updatedAt = 0;  // time has passed for the role up to here
    uint32_t day = 0;       // of the last daily reset

    int64_t lastSeenAt = 0;                // when its client last left
    bool shownOnline = false;              // to others, whether or not a client is there
    std::vector<std::string> undelivered;  // bodies in hex, for the next entry

    uint32_t& value(eUSERDWORDVAL_TYPE index) { return dwordValues.at(static_cast<size_t>(index)); }
    uint16_t& value(eUSERWORDVAL_TYPE index) { return wordValues.at(static_cast<size_t>(index)); }
    uint8_t& value(eDAILYSTATE_TYPE index) { return dailyStates.at(static_cast<size_t>(index)); }
    uint8_t& value(eOTHERSTATE_TYPE index) { return otherStates.at(static_cast<size_t>(index)); }
    auto value(auto index) const { return const_cast<RoleState*>(this)->value(index); }

    bool operator==(const RoleState&) const = default;
    void fields(auto& field) {
        field("id", id);
        field("accountId", accountId);
        field("server", server);
        field("name", name);
        field("head", head);
        field("level", level);
        field("exp", exp);
        field("silver", silver);
        field("diamonds", diamonds);
        field("stamina", stamina);
        field("contribution", contribution);
        field("heroes", heroes);
        field("bag", bag);
        field("lineUps", lineUps);
        field("stages", stages);
        field("dwordValues", dwordValues);
        field("wordValues", wordValues);
        field("dailyStates", dailyStates);
        field("otherStates", otherStates);
        field("secondsToStamina", secondsToStamina);
        field("secondsToSkillPoint", secondsToSkillPoint);
        field("updatedAt", updatedAt);
        field("day", day);
        field("lastSeenAt", lastSeenAt);
        field("shownOnline", shownOnline);
        field("undelivered", undelivered);
    }
};

}  // namespace sandbox
