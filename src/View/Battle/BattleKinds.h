// What the battle's screens do differently for some kinds of battle.
#pragma once

#include "Model/Protocol/BattleTypes.h"

// Against another player's heroes, with no say for this one: anger skills cast themselves.
constexpr bool IsHandsOff(eSceneType type) {
    using enum eSceneType;
    return type == Arena || type == FactionMember || type == FactionWar || type == Escort || type == Replay;
}

// One wave against another player's heroes.
constexpr bool IsDuel(eSceneType type) {
    return IsHandsOff(type) || type == eSceneType::Explore || type == eSceneType::ArenaMirror;
}

constexpr bool CanPause(eSceneType type) {
    return !IsHandsOff(type) || type == eSceneType::Replay;
}

// These count frames, so they always run at normal speed.
constexpr bool IsRecordedOrReplayed(eSceneType type) {
    return type == eSceneType::Arena || type == eSceneType::Replay;
}

// The sub-steps that a frame of the current battle is cut into: two at double speed.
int BattleSubSteps();

// Table times are in 1/10000 s.
constexpr float TableSeconds(uint32_t time) {
    return static_cast<float>(time) / 10000.0F;
}

inline constexpr float kFieldWidth = 1136;
// Where the guide teaches the anger skill.
inline constexpr uint32_t kFirstStage = 10101;
