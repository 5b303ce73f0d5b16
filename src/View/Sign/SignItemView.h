#pragma once

#include "View/Framework/GameUILayer.h"

struct _tagRES_SIGN_REWARD;

// What the sign-in knows of a day.
enum class SIGN_STATE : uint32_t { NotSigned = 0, Signed = 1, VipShareWaiting = 2, SignedWithVipShare = 3 };

// One day of the calendar: its reward, whether it is signed, and a mark when something can be claimed.
class SignItemView : public Screen<SignItemView> {
public:
    SignItemView() : Screen({.name = "SignItemView"}) {}

    // The day's button, holding its item view, with its lower-left corner at `point`; `handler` gets its touches.
    // Null without the layout.
    static Button* OpenSignItemView(SIGN_STATE state, const _tagRES_SIGN_REWARD& row, Vec2 point,
                                    Widget::Listener handler);

    void ChangeSignItemState(SIGN_STATE state);
    // After the server has accepted a sign for this day.
    void SignSuccess(SIGN_STATE state);

    SIGN_STATE GetState() const { return m_state; }
    const _tagRES_SIGN_REWARD& GetRow() const { return *m_row; }

private:
    void RemoveEffects();

    const _tagRES_SIGN_REWARD* m_row = nullptr;  // rows stay where they are for the whole run
    SIGN_STATE m_state = SIGN_STATE::NotSigned;
};
