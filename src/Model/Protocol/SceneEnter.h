#pragma once

#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/Message.h"

// The server's leave to start a battle.
struct [[gnu::packed]] MSG_CG_SCENE_ENTER_G2C : Message<MsgCategory::Scene, 3> {
    uint16_t sceneId = 0;
    uint32_t fightId = 0;
    eSceneType sceneType = eSceneType::Campaign;
    uint8_t friendFirst = 0;  // friend copy: the friend's army fights the first wave
};
static_assert(sizeof(MSG_CG_SCENE_ENTER_G2C) == 13);

// An item that an enemy leaves when it falls.
struct [[gnu::packed]] _tagDropInfo {
    static constexpr uint32_t kTaken = 5;

    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t key = 0;     // stage x 10 + wave; in the friend copy the fight id
    uint32_t holder = 0;  // the enemy's slot in its "fights" row, or kTaken once it has dropped
};
static_assert(sizeof(_tagDropInfo) == 16);
