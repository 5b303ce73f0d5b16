#pragma once

#include <array>

#include "View/Framework/GameUILayer.h"

// Entering the code of the player who invited this one, with its three prizes.
class InputInvitationCodeView : public Screen<InputInvitationCodeView> {
public:
    InputInvitationCodeView() : Screen({.name = "InputInvitationCodeView"}) {}

    void InitView();

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEvent_SendInvitationCode();

    Weak<EditBox> m_code;
};

// The player's own code, to pass on.
class CheckMyInvitationCodeView : public Screen<CheckMyInvitationCodeView> {
public:
    CheckMyInvitationCodeView() : Screen({.name = "CheckMyInvitationCodeView"}) {}

    void InitView();

private:
    void OnTap(int tag) override;
};

// The invitation window: enter a code, show one's own, or go to the activities. Opened by the reply that brings the
// player's code and the prizes of an entered one.
class InvitationCodeView : public Screen<InvitationCodeView> {
public:
    static constexpr size_t kPrizes = 3;

    InvitationCodeView() : Screen({.name = "InvitationCodeView", .unique = true, .z = kZPopup}) {}

    void SetItemID(size_t index, uint32_t id);
    void SetItemNum(size_t index, uint32_t count);
    uint32_t GetItemID(size_t index) const { return index < kPrizes ? m_itemIds[index] : 0; }
    uint32_t GetItemNum(size_t index) const { return index < kPrizes ? m_itemCounts[index] : 0; }

private:
    void OnTap(int tag) override;
    void OnEvent_InputBTCliecked();
    void OnEvent_CheckBTCliecked();
    void OnEvent_PrizeBTCliecked();

    std::array<uint32_t, kPrizes> m_itemIds{};
    std::array<uint32_t, kPrizes> m_itemCounts{};
};
