#pragma once

// The world's factions, for the features that read them: rankings, chat.

#include <map>
#include <string>
#include <vector>

#include "Model/Protocol/FactionRecords.h"

namespace sandbox {

class Role;
class World;

struct FactionMemberState {
    uint32_t roleId = 0;
    FACTION_MEMBER_POWER_LEVEL post = FACTION_MEMBER_POWER_LEVEL::Member;
    uint32_t totalContribution = 0;  // all that the member has earned in this faction
    int64_t joinedAt = 0;

    void fields(auto& field) {
        field("roleId", roleId);
        field("post", post);
        field("totalContribution", totalContribution);
        field("joinedAt", joinedAt);
    }
};

struct FactionApplication {
    uint32_t roleId = 0;
    int64_t at = 0;

    void fields(auto& field) {
        field("roleId", roleId);
        field("at", at);
    }
};

struct FactionEvent {
    int64_t time = 0;
    std::string text;

    void fields(auto& field) {
        field("time", time);
        field("text", text);
    }
};

struct FactionState {
    static constexpr size_t kEventsKept = 23;

    uint32_t id = 0;
    std::string name;
    uint32_t level = 1;
    uint32_t buildProgress = 0;  // construction gathered in the current level
    uint32_t headCode = 0;
    std::string notice;
    int64_t createdAt = 0;
    uint32_t masterId = 0;
    std::vector<FactionMemberState> members;  // in the order they joined
    std::vector<FactionApplication> applications;
    std::vector<FactionEvent> events;  // newest first
    int64_t lastInvitedAt = 0;         // when another role last applied of its own accord

    FactionMemberState* member(uint32_t roleId);
    size_t countOf(FACTION_MEMBER_POWER_LEVEL post) const;

    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("level", level);
        field("buildProgress", buildProgress);
        field("headCode", headCode);
        field("notice", notice);
        field("createdAt", createdAt);
        field("masterId", masterId);
        field("members", members);
        field("applications", applications);
        field("events", events);
        field("lastInvitedAt", lastInvitedAt);
    }
};

struct Factions {
    static constexpr const char* kName = "factions";

    uint32_t lastId = 0;
    std::map<uint32_t, FactionState> byId;

    void fields(auto& field) {
        field("lastId", lastId);
        field("byId", byId);
    }
};

// All factions of the world, by id.
Factions& factions(World& world);
// The faction of a role; null when it has none.
FactionState* factionOf(World& world, uint32_t roleId);
// The roles of the faction's members, in the order they joined.
std::vector<Role*> membersOf(World& world, const FactionState& faction);
// The faction as the client's record holds it.
_tagCLIENT_FACTION_PART_PACKET factionPart(World& world, const FactionState& faction);

}  // namespace sandbox
