#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Sign/SignItemView.h"

class _SCROLLBORDER;

// The month's calendar: the player signs the day after those already signed, and claims the VIP share of a day signed
// below its VIP level once the level is reached.
class SignView : public Screen<SignView> {
public:
    SignView() : Screen({.name = "SignView", .guideLimit = true, .unique = true, .z = kZPopup}) {}

    // Builds the calendar anew from the stored values.
    void InitView();
    // The server has accepted a sign; newState is today's state as it now stands.
    void SignSuccess(uint32_t newState);

    uint32_t GetMonth() const { return m_month; }
    uint32_t GetMonthDays() const { return m_monthDays; }

private:
    struct Touched {
        uint32_t day = 0;
        SIGN_STATE state = SIGN_STATE::NotSigned;  // before the sign
        const _tagRES_SIGN_REWARD* row = nullptr;
    };

    void OnTap(int tag) override;
    // False when the stored date names no month.
    bool UpdateSignTime();
    void UpdateSignData();
    void InitSignScrollView();
    void UpdateTitle();
    void ClearCalendar();
    void AddNextDay();
    SIGN_STATE JudgeSignState(uint32_t day) const;
    SignItemView* ItemOfDay(uint32_t day) const;
    void HeadClicked(Widget& sender, TouchPhase phase);
    void OnDayTapped(SignItemView& item);

    uint32_t m_month = 0;
    uint32_t m_monthDays = 0;
    uint32_t m_signedDays = 0;
    uint32_t m_todayState = 0;
    std::vector<const _tagRES_SIGN_REWARD*> m_rows;  // in day order
    std::vector<Weak<SignItemView>> m_items;         // in day order
    Touched m_touched;
    Weak<_SCROLLBORDER> m_borders;
    int m_lines = 0;
    size_t m_nextDay = 0;
};
