// An arena battle as it is kept and sent: who fought, and what each hero did at which frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Model/Battle/HitResult.h"
#include "Model/Protocol/HeroRecords.h"

// One action of one hero.
struct KEY_FRAME_DATA {
    struct Target {
        uint32_t id = 0;  // 0 = none
        eCampType camp = eCampType::None;
        DAMAGE_INFO result;
    };

    uint32_t heroId = 0;  // 0 until its hit has come
    uint16_t keyFrame = 0;
    bool continued = false;  // a further hit of an anger skill
    uint32_t skillId = 0;
    bool broken = false;
    std::array<Target, kMaxHitTargets> targets;
};

using HERO_KEY_FRAME_DATA = std::map<uint16_t, KEY_FRAME_DATA>;

struct ReplayRecord {
    // By stand index; an empty slot's hero has id 0.
    struct Side {
        std::array<_tagSERVER_HERO_INFO, kTeamSize> heroes;
        std::array<HERO_KEY_FRAME_DATA, kTeamSize> tracks;
    };

    // Nothing unless the whole text parses.
    static std::optional<ReplayRecord> Parse(std::string_view text);
    std::string ToText() const;

    uint16_t sceneId = 0;
    eSceneType sceneType = eSceneType::Replay;
    uint32_t seed = 0;
    Side attackers;
    Side defenders;
};
