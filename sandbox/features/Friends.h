// What the friends feature keeps of a role, for the features that build on friendships.
#pragma once

#include <set>

#include "Model/Protocol/Social.h"
#include "sandbox/Role.h"

namespace sandbox {

struct Friendships {
    static constexpr const char* kName = "friends";
    std::set<uint32_t> friends;
    std::set<uint32_t> askers;        // roles whose request waits for this one's answer
    std::set<uint32_t> giftsSent;     // friends given today's stamina
    std::set<uint32_t> giftsWaiting;  // friends whose stamina this one may take
    std::set<uint32_t> armyServed;    // friends that fought beside this one in today's friend copy
    void fields(auto& field) {
        field("friends", friends);
        field("askers", askers);
        field("giftsSent", giftsSent);
        field("giftsWaiting", giftsWaiting);
        field("armyServed", armyServed);
    }
};

inline bool areFriends(Role& role, uint32_t otherId) {
    return role.state<Friendships>().friends.contains(otherId);
}

// How `viewer` sees its friend `other` in its list.
_tagCLIENT_FRIENDID_INFO_PACKET friendRecord(Role& viewer, const Role& other);

}  // namespace sandbox
