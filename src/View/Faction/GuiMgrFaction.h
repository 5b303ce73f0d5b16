#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Model/Protocol/FactionRecords.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/Received.h"
#include "Model/Protocol/Store.h"

// The faction's openings that take steps of their own.

// Whether the role's level opens the faction; if not, the tip says at which level it does.
bool FactionLevelReached();
// The town's faction building: the player's faction page, or the list of factions to join.
void EnterFactionBuilding();
// The page of the player's own faction, which then asks for the faction's news; an open one shows the record anew.
void OpenFactionHomePageView(FACTION_MEMBER_POWER_LEVEL powerLevel, const _tagCLIENT_FACTION_PART_PACKET& record);
// The card of the faction in that row of the faction ranking, over everything else.
void OpenFactionRankingInfoView(size_t row);
// The member list, with the title bar's way back.
void OpenFactionMemberView(const Received<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>& reply);
// On leaving the faction: the screen closes in its style and leaves the back stack; when that empties the stack, the
// title bar is the town's again, with the player's head and its right bar folded.
void CloseFactionMemberViewWithPopUI();
void CloseFactionHomePageViewWithPopUI();
// As the practice fight begins: the line-up closes, and the page and the member list are put aside.
void LeaveFactionForPractice();
// After it: the duelist is forgotten, the page and the member list come back, and the server's answers refresh them.
void ReturnFromPractice();
// The guild's skills, with the title bar's way back.
void OpenFactionSkillListView();
// The guild's tree, unless it is open, with the title bar's way back.
void OpenFactionTreeView(const MSG_CW_FACTION_GET_TREE_INFO_W2C& reply,
                         std::span<const _tagFACTION_TREE_STAR_PACKET> stars);
// The guild's prize draw with the board of the reply, unless one is open, with the title bar's way back.
void OpenFactionPrizeView(const MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C& board);
// What a box held, unless its pop-up is open: the open board marks the reply's slots, to show at its next drawing.
void OpenFactionPrizeResultView(const MSG_CG_STORE_FACTIONCHOUJIANG_G2C& reply);
