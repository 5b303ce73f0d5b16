#pragma once

// The hero list, with its entry of the title bar's menu in focus.
bool OpenHeroListView();
