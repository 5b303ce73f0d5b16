// The friend copy's own state of a role, and what the campaign's battles ask of it.
#pragma once

#include <cstdint>

namespace sandbox {

class Role;

struct FriendCopyState {
    static constexpr const char* kName = "friendCopy";
    uint32_t day = 0;  // the game day whose challenges were counted
    uint32_t prizeDiamonds = 0;
    uint32_t prizeSilver = 0;
    void fields(auto& field) {
        field("day", day);
        field("prizeDiamonds", prizeDiamonds);
        field("prizeSilver", prizeSilver);
    }
};

// The stage id that a fight request for the friend copy may fight now, or 0.
uint32_t friendCopyStageToFight(Role& role, uint32_t fightId);
// The end of that battle.
void friendCopyFought(Role& role, uint32_t stageId, bool won);

}  // namespace sandbox
