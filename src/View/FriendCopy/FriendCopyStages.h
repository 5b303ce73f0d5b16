#pragma once

#include <optional>

#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

enum class FRIENDCOPY_GUANKASTATE { Passed = 0, Open = 1, Locked = 2, Lost = 3 };

// The state of the stage at a list index, from the player's values.
FRIENDCOPY_GUANKASTATE FriendCopyStageState(unsigned int index);

// A stage of the friend copy: its picture and figure, its state and the two ways to fight it.
class FriendCopyGuanKaCellView : public Screen<FriendCopyGuanKaCellView> {
public:
    FriendCopyGuanKaCellView() : Screen({.name = "FriendCopyGuanKaCellView"}) {}

    void InitView(unsigned int index);
    void UpdateGuanKaState(FRIENDCOPY_GUANKASTATE state);
    void OnEvent_Fighting(uint32_t stage, int button);
    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;

    unsigned int m_index = 0;
    std::optional<FRIENDCOPY_GUANKASTATE> m_state;
};

// The stages of the friend copy, in order, with the sweep.
class FriendCopyGuanKaMgrView : public Screen<FriendCopyGuanKaMgrView> {
public:
    FriendCopyGuanKaMgrView()
        : Screen({.name = "FriendCopyGuanKaMgrView",
                  .type = eUITYPE::FriendCopyGuanKaMgr,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .scene = eSceneType::FriendCopy,
                  .origin = {eSceneType::FriendCopy}}) {}

    void InitView();
    void UpdateMaxFightIDPassed();
    void OnEvent_Sweep();
    void update(float dt) override;

private:
    bool init() override;
    void OnTap(int tag) override;

    Weak<RowList<FriendCopyGuanKaCellView>> m_stages;
};

void OpenFriendCopyGuanKaMgrView();
