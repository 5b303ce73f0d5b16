// What the requests tell the screens, which define these.
#pragma once

#include "Model/Protocol/Message.h"

// Ends the game world's wait for `reply`, if there is one; the login road's overlay stays.
void EndRequestWait(MsgKey reply);
// A request for the game server could not be sent: once in the world, the player is told.
void NoticeNotSent();
