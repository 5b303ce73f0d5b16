// What the requests tell the screens, which define these.
#pragma once

// Closes the game world's wait overlay, not the login road's.
void EndRequestWait();
// A request for the game server could not be sent: once in the world, the player is told.
void NoticeNotSent();
