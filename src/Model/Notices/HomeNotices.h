#pragma once

// What the models tell the town, if it is open.
void NoticeNewChat();
