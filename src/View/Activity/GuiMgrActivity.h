#pragma once

struct MSG_CG_ACTIVITY_OPEN_G2C;

// The centre from what the role's activities say. Nothing happens while it is open.
bool OpenActivityMainView();
// The centre as an open reply gives it, only while activities are switched on (server constant 72); a centre already
// open keeps what it shows.
bool OpenActivityMainView(const MSG_CG_ACTIVITY_OPEN_G2C& reply);
