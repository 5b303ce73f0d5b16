#pragma once

#include <span>

#include "View/Framework/GuiMgr.h"

namespace drive {
class Driver;
}

namespace fuzzing {

// A screen that a message may find open: how the game opens it, with the state it needs, and its way out.
struct ScreenRow {
    const void* key;  // the view manager's lookup key of its class
    bool (*open)();
    void (*close)();
};

// The account of the role that the target plays.
inline constexpr const char* kAccount = "veteran";
inline constexpr const char* kPassword = "veteran1";

// Readies the sandbox's world for the screens before the role enters it: a level that opens every building, a guild
// that the role leads, with a member and an applicant, and a dinner under way. The rows then play through `playing`.
void PrepareWorld(drive::Driver& playing);

// Gives the game back what the screens ask of the role and messages change: its level and the dinner's countdown.
void RestoreState();

// The screens that the Frames target opens, one row each.
std::span<const ScreenRow> Screens();

template <class T>
ScreenRow Row(
    bool (*open)(), void (*close)() = [] { GuiMgr::Close<T>(); }) {
    return {ScreenKey<T>(), open, close};
}

}  // namespace fuzzing
