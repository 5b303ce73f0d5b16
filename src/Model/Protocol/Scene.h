/*
 * Describes what the client sends around a battle: entering a scene, starting its battle, handing
 * in the outcome, sweeping a stage and resetting its fights. SceneOutcome is the body of both exit
 * messages, so a change to it resizes both.
 */
#pragma once

#include "Model/Protocol/Message.h"

// What a hero carries out of a ZorevEvadid battle.
struct [[gnu::packed]] _NWK_HERO_INFO {
    uint32_t id = 0;
    uint32_t hp = 0;
    uint32_t anger = 0;
};

// A fixed 68 bytes: 8 before the heroes and 5 x 12 for them. Slots left unset go out as zeros.
struct [[gnu::packed]] SceneOutcome {
    uint16_t sceneId = 0;
    uint8_t win = 0;
    uint8_t timeoutWin = 0;
    uint32_t deadCount = 0;  // of the own side; 5 after a defeat
    _NWK_HERO_INFO heroStates[5];
};
WIRE_OFFSET(SceneOutcome, heroStates, 8);

// friendFirst is a single byte at 10, so the fields after it sit at odd offsets, enemyId at 11 and
// teamId at 19, which packing makes possible.
struct [[gnu::packed]] MSG_CG_SCENE_ENTER_C2G : Message<MsgCategory::Scene, 0> {
    uint32_t fightId = 0;
    uint32_t sceneType = 0;
    uint8_t friendFirst = 0;
    uint32_t enemyId = 0;
    uint32_t factionFightType = 0;
    uint32_t teamId = 0;
};
static_assert(sizeof(MSG_CG_SCENE_ENTER_C2G) == 23);

struct [[gnu::packed]] MSG_CG_SCENE_EXIT_C2G : Message<MsgCategory::Scene, 6> {
    SceneOutcome outcome;
};
static_assert(sizeof(MSG_CG_SCENE_EXIT_C2G) == 70);

struct [[gnu::packed]] MSG_CG_SCENE_EXIT_SYNCH_C2G : Message<MsgCategory::Scene, 8> {
    SceneOutcome outcome;
};
static_assert(sizeof(MSG_CG_SCENE_EXIT_SYNCH_C2G) == 70);

struct [[gnu::packed]] MSG_CG_SCENE_BATTLE_C2G : Message<MsgCategory::Scene, 9> {
    uint16_t sceneId = 0;
};
static_assert(sizeof(MSG_CG_SCENE_BATTLE_C2G) == 4);

struct [[gnu::packed]] MSG_CG_SCENE_SWEEP_C2G : Message<MsgCategory::Scene, 14> {
    uint32_t stageId = 0;
    uint8_t count = 0;
};
static_assert(sizeof(MSG_CG_SCENE_SWEEP_C2G) == 7);

struct [[gnu::packed]] MSG_CG_SCENE_GETSWEEP_C2G : Message<MsgCategory::Scene, 17> {
    uint32_t roleId = 0;
    uint32_t ticketCount = 0;
};
static_assert(sizeof(MSG_CG_SCENE_GETSWEEP_C2G) == 10);

struct [[gnu::packed]] MSG_CG_SCENE_RESET_FIGHTNUM_C2G : Message<MsgCategory::Scene, 33> {
    uint32_t stageId = 0;
};
static_assert(sizeof(MSG_CG_SCENE_RESET_FIGHTNUM_C2G) == 6);
