#pragma once

#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/Received.h"

class FactionFightRoomView;
class FactionFightTeamView;

// The faction war's openings and its way into and out of its battles.

// The war's page on the war information, unless one is open: an open page is left as it is.
void OpenFactionFightHomePageView(const Received<MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_G2C>& reply);
// The war teams' list, empty until its reply fills it.
FactionFightTeamView* OpenFactionFightTeamView();
// The room screen, made when none is open; the open one otherwise.
FactionFightRoomView* OpenFactionFightRoomView();
// As a war fight begins: the faction's page, the war's page and the room are put aside; the views on top close.
void LeaveForFactionWarFight();
// After it: they come back, and the room is asked for again.
void ReturnFromFactionWarFight();
