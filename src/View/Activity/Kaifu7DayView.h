#pragma once

#include "Data/Tables/Record.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/RowList.h"

struct _tagRES_KAIFU_7DAYPRIZE2_CLIENT;

// One prize of the day.
class Kaifu7DayPrizeCellView : public Screen<Kaifu7DayPrizeCellView> {
public:
    Kaifu7DayPrizeCellView() : Screen({.name = "Kaifu7DayPrizeCellView"}) {}

    void InitView(uint32_t id, uint32_t count);
};

// The prize of the day that is due while the server is new: the window shows the online time still missing as the
// player's clock counts it, and opening it with no time missing claims the prize.
class Kaifu7DayView : public Screen<Kaifu7DayView> {
public:
    Kaifu7DayView()
        : Screen(
              {.name = "Kaifu7DayView", .type = eUITYPE::Kaifu7Day, .unique = true, .z = kZWait, .plainClose = true}) {}

    static Kaifu7DayView* OpenKaifu7DayView();

    // The prizes of a row that are there, in order.
    static std::vector<TableReward> PrizesOf(const _tagRES_KAIFU_7DAYPRIZE2_CLIENT& row);

    void close() override {}
    void update(float dt) override;
    void touchEvent(Widget* sender, TouchPhase phase) override;

private:
    bool init() override;
    void InitView();
    void ShowCountdown();

    uint16_t m_missingSeconds = 0;
    std::vector<TableReward> m_prizes;
    Ref<RowList<Kaifu7DayPrizeCellView>> m_list;
};
