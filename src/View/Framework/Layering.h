#pragma once

// Z-orders in the view manager.
enum GuiZOrder : int {
    kZScreen = 0,
    kZTitle = 200,
    kZPopup = kZTitle + 1,
    kZBattle = 400,
    kZConfirm = 900,
    kZTip = 1000,
    kZWait = 10000,
    kZGuide = 9999999,
};

// Z-orders in the root view.
enum RootZOrder : int { kZVeil = 100, kZLoading = 101 };

// Touch priorities; the lower is asked first, and screens stand at 0.
enum TouchPriority : int {
    kTouchGuideDialogue = -10002,
    kTouchGuideOverlay = -10001,
    kTouchLock = -2000,
    kTouchConfirm = -1030,
    kTouchLaunchMask = -1025,
    kTouchWait = -100,
    kTouchRaisedTitle = -100,  // shared by the pop-ups that must cover the raised title bar
};
