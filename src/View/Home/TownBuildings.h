#pragma once

#include "Common/Engine.h"

#include <optional>
#include <span>
#include <string>

// The tag of a building's panel in HomePage.json, and of the skeleton in it.
enum BuildingTag : int {
    kBuildingBattle = 131,
    kBuildingArena = 132,
    kBuildingMail = 133,
    kBuildingClimb = 134,
    kBuildingFete = 135,
    kBuildingTower = 136,
    kBuildingPray = 137,
    kBuildingShop1 = 138,
    kBuildingPeach = 139,
    kBuildingShop3 = 141,
    kBuildingShop2 = 142,
    kBuildingRankings = 13697,
    kBuildingFriendCopy = 13829,
    kBuildingFaction = 13842,
    kBuildingExplore = 13872,
    kBuildingEscort = 13899,
};

struct TownBuilding {
    // A level that the server configures, or a fixed one.
    struct Level {
        std::optional<uint32_t> constant = {};
        uint32_t fixed = 0;

        uint32_t Value() const;
    };

    BuildingTag tag;
    int lightTag;  // glows while the building is pressed
    const char* skeleton;
    Vec2 offset;
    Level level = {};
    Level vip = {};
    int setUpStage = 0;  // the frame in which it appears; 0 is at once

    static std::span<const TownBuilding> All();
    // Null for any other tag.
    static const TownBuilding* Find(int tag);

    // What keeps the player out, as a tip; nothing when it is open.
    std::optional<std::string> Refusal() const;
    bool IsOpen() const;
    bool VipAllows() const;
    // The skeleton's movement for the player's present state, or for the role at `roleLevel`.
    const char* Movement() const;
    const char* Movement(uint32_t roleLevel) const;
};
