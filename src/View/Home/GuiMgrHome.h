#pragma once

// The title bar, with its right bar folded.
bool OpenTitleUILayer();
// Shows the town again after the guide's story has hidden it.
void RevealHomePageView();
// The title bar anew, with one of its menu's entries (TitleUILayer::Entry) in focus.
void ReloadTitleWithFocus(int entry);
// Takes the focus off the menu's entries; an open shop with a money of its own shows it again.
void UnfocusTitleMenu();
