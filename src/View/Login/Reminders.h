#pragma once

// The local notifications that call the player back.

// At every launch.
void RenewReminders();
// Does nothing when stamina is full already.
void RemindOfFullStamina();
