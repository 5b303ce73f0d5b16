/*
 * Gives a type to each message that the client takes and then drops, so that its category and id
 * are known although its body is not described. Each type is empty and adds nothing to Message, so
 * the two template arguments are all that tells one from another. Nothing here says how long a
 * body is or what it holds, so these types can't be used to read past the head. An id has meaning
 * only within its category: 5 occurs under Team, Hero, Item, Action, WorldBoss and Arena.
 */
#pragma once

#include "Model/Protocol/Message.h"

// Messages that the client accepts and does nothing with, whatever their bodies hold. One that comes to matter gets its
// fields and a handler in its feature's own files, and leaves this list.

struct [[gnu::packed]] MSG_CG_TEAM_CHANGEPT_G2C : Message<MsgCategory::Team, 3> {};
// Team 0 and 1, the line-up edit and its answer, are declared in Hero.h, so a new Team message
// must avoid those ids too.
struct [[gnu::packed]] MSG_CG_TEAM_CHANGE_CAPTAIN_G2C : Message<MsgCategory::Team, 5> {};

// The Hero category is spread over several headers: ids 1, 4 and 15 have their fields in
// HeroReplies.h, 18 and 19 in GrowthReplies.h, and the requests are in Hero.h. Look through them
// all before using a new id.
struct [[gnu::packed]] MSG_CG_HERO_UPGRADE_ERO : Message<MsgCategory::Hero, 2> {};
// Refusals of a star-up, such as too few souls, have their own values in the result of Hero 4,
// which does have fields.
struct [[gnu::packed]] MSG_CG_HERO_STAR_UPGRADE_ERO : Message<MsgCategory::Hero, 5> {};
struct [[gnu::packed]] MSG_CG_HERO_RELIVE_G2C : Message<MsgCategory::Hero, 7> {};
struct [[gnu::packed]] MSG_CG_HERO_RELIVE_ERO : Message<MsgCategory::Hero, 8> {};
struct [[gnu::packed]] MSG_CG_HERO_TRAIN_RESULT_G2C : Message<MsgCategory::Hero, 10> {};
struct [[gnu::packed]] MSG_CG_HERO_TRAIN_G2C : Message<MsgCategory::Hero, 12> {};
struct [[gnu::packed]] MSG_CG_HERO_TRAIN_ERO : Message<MsgCategory::Hero, 13> {};
// Not every ERO message is dropped: Hero 19 ends each skill upgrade and carries a result.
struct [[gnu::packed]] MSG_CG_HERO_SALE_ERO : Message<MsgCategory::Hero, 16> {};

struct [[gnu::packed]] MSG_CG_SCENE_BATTLE_G2C : Message<MsgCategory::Scene, 10> {};
struct [[gnu::packed]] MSG_CG_SCENE_GIFTSKILL_RESULT_G2C : Message<MsgCategory::Scene, 11> {};
struct [[gnu::packed]] MSG_CG_SCENE_STOPSWEEP_G2C : Message<MsgCategory::Scene, 20> {};
struct [[gnu::packed]] MSG_CG_SCENE_DOWNLAOD_REINFORCEMENTLIST_G2C : Message<MsgCategory::Scene, 22> {};
struct [[gnu::packed]] MSG_CG_SCENE_DOWNLAOD_FRIENDARMYDATA_G2C : Message<MsgCategory::Scene, 24> {};
struct [[gnu::packed]] MSG_CG_SCENE_GET_ALLSTARPRIZE_G2C : Message<MsgCategory::Scene, 26> {};
struct [[gnu::packed]] MSG_CG_SCENE_CHANGE_OPRMODEL_G2C : Message<MsgCategory::Scene, 27> {};
struct [[gnu::packed]] MSG_CG_SCENE_SPECIALSKILL_G2C : Message<MsgCategory::Scene, 29> {};

// The ERO ids in this group are three apart, from 7 to 19, and the two G2C ids, 15 and 18, each
// come right before the ERO of the same action.
struct [[gnu::packed]] MSG_CG_MISSION_COMMIT_ERO : Message<MsgCategory::Mission, 7> {};
struct [[gnu::packed]] MSG_CG_MISSION_ACCEPT_ERO : Message<MsgCategory::Mission, 10> {};
struct [[gnu::packed]] MSG_CG_MISSION_ABANDON_ERO : Message<MsgCategory::Mission, 13> {};
struct [[gnu::packed]] MSG_CG_MISSION_REFRESH_G2C : Message<MsgCategory::Mission, 15> {};
struct [[gnu::packed]] MSG_CG_MISSION_REFRESH_ERO : Message<MsgCategory::Mission, 16> {};
struct [[gnu::packed]] MSG_CG_MISSION_GET_REWARDPOINT_PRIZE_G2C : Message<MsgCategory::Mission, 18> {};
struct [[gnu::packed]] MSG_CG_MISSION_GET_REWARDPOINT_PRIZE_ERO : Message<MsgCategory::Mission, 19> {};

struct [[gnu::packed]] MSG_CG_SOCIAL_FINDFRIEND_G2C : Message<MsgCategory::Social, 3> {};
struct [[gnu::packed]] MSG_CG_SOCIAL_DELALLADDREQUESTION_G2C : Message<MsgCategory::Social, 10> {};
struct [[gnu::packed]] MSG_CG_SOCIAL_PK_G2C : Message<MsgCategory::Social, 14> {};

struct [[gnu::packed]] MSG_CG_ITEM_SPACE_EXPAND_G2C : Message<MsgCategory::Item, 5> {};
struct [[gnu::packed]] MSG_CG_ITEM_SPACE_EXPAND_ERO : Message<MsgCategory::Item, 6> {};

// Id 0 is an ordinary id and no mark for none; the game masters' broadcast, Gm 0, uses it as well.
struct [[gnu::packed]] MSG_CG_ROLLMSG_NOTICE_G2C : Message<MsgCategory::RollMsg, 0> {};

struct [[gnu::packed]] MSG_CG_ACTION_INVEST_ERO : Message<MsgCategory::Action, 0> {};
struct [[gnu::packed]] MSG_CG_ACTION_INVEST_STATUS_G2C_CMD : Message<MsgCategory::Action, 1> {};
struct [[gnu::packed]] MSG_CG_ACTION_IN_INVESTVIEW_G2C : Message<MsgCategory::Action, 3> {};
struct [[gnu::packed]] MSG_CG_ACTION_CALCULATE_INVEST_G2C : Message<MsgCategory::Action, 5> {};
struct [[gnu::packed]] MSG_CG_ACTION_EXPPOOL_CALCULATE_TIMES_G2C : Message<MsgCategory::Action, 9> {};
struct [[gnu::packed]] MSG_CG_ACTION_EXPPOOL_GAIN_EXP_G2C : Message<MsgCategory::Action, 11> {};
struct [[gnu::packed]] MSG_CG_ACTION_TURNTABLE_RECEIVE_MSG_G2C : Message<MsgCategory::Action, 13> {};
struct [[gnu::packed]] MSG_CG_ACTION_TURNTABLE_CALCULATE_ITEM_G2C : Message<MsgCategory::Action, 17> {};
struct [[gnu::packed]] MSG_CG_ACTION_TURNTABLE_GAINING_ITEM_G2C : Message<MsgCategory::Action, 19> {};
struct [[gnu::packed]] MSG_CG_ACTION_MILITARYFUND_STATE_G2C : Message<MsgCategory::Action, 21> {};
struct [[gnu::packed]] MSG_CG_ACTION_MILITARYFUND_PK_TIMES_BUY_G2C : Message<MsgCategory::Action, 23> {};
struct [[gnu::packed]] MSG_CG_ACTION_MILITARYFUND_ENEMY_REFLASH_G2C : Message<MsgCategory::Action, 25> {};
struct [[gnu::packed]] MSG_CG_ACTION_MILITARYFUND_GET_G2C : Message<MsgCategory::Action, 26> {};
struct [[gnu::packed]] MSG_CG_ACTION_MILITARYFUND_NEEDGET_G2C : Message<MsgCategory::Action, 29> {};
struct [[gnu::packed]] MSG_CG_ACTION_ELFSHRINE_STATE_G2C : Message<MsgCategory::Action, 31> {};

struct [[gnu::packed]] MSG_CG_WORLDBOSS_INQUIRE_INFO_G2C : Message<MsgCategory::WorldBoss, 1> {};
struct [[gnu::packed]] MSG_CG_WORLDBOSS_BUY_BUFF_G2C : Message<MsgCategory::WorldBoss, 3> {};
struct [[gnu::packed]] MSG_CG_WORLDBOSS_JOIN_ACTIVITY_G2C : Message<MsgCategory::WorldBoss, 5> {};
struct [[gnu::packed]] MSG_CG_WORLDBOSS_RELIVE_G2C : Message<MsgCategory::WorldBoss, 7> {};
struct [[gnu::packed]] MSG_CG_WORLDBOSS_UPDATE_RANKING_G2C : Message<MsgCategory::WorldBoss, 9> {};
struct [[gnu::packed]] MSG_CG_WORLDBOSS_UPDATE_ATTACKINFO_G2C : Message<MsgCategory::WorldBoss, 11> {};
struct [[gnu::packed]] MSG_CG_WORLDBOSS_ACTIVITY_OVER_G2C : Message<MsgCategory::WorldBoss, 12> {};
// Named for the category as a whole, where the other ERO types here are named for one action.
struct [[gnu::packed]] MSG_CG_WORLDBOSS_ERO : Message<MsgCategory::WorldBoss, 13> {};

struct [[gnu::packed]] MSG_CG_ARENA_GETPRIZE_G2C : Message<MsgCategory::Arena, 4> {};
struct [[gnu::packed]] MSG_CG_ARENA_SCENEEXIT_G2C : Message<MsgCategory::Arena, 5> {};

// These three are in WorldArena, not Arena, and their names start with MSG_CW. GETPRIZE exists in
// both, as Arena 4 and WorldArena 25, so check the category before giving either one fields.
struct [[gnu::packed]] MSG_CW_ARENA_ENMYBATTLEPOS_W2C : Message<MsgCategory::WorldArena, 17> {};
struct [[gnu::packed]] MSG_CW_ARENA_LASTESTPLACEPOS_W2C : Message<MsgCategory::WorldArena, 23> {};
struct [[gnu::packed]] MSG_CW_ARENA_GETPRIZE_W2C : Message<MsgCategory::WorldArena, 25> {};
