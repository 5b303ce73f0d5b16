#pragma once

// The VIP screen; a priority other than 0 puts its touches ahead of the screen that opens it.
bool OpenVipView(int touchPriority = 0);
