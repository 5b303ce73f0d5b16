#pragma once

#include "Common/Engine.h"
#include "Model/Protocol/BattleTypes.h"
#include "Widgets/ImageBox.h"
#include "Widgets/ProgressBar.h"

// The bar over a unit's head. A paler copy trails behind it, to show what a blow took.
class UnitHPBar final : public ImageBox {
public:
    UnitHPBar(eCampType camp, int percent);

    void SetPercent(int percent);
    // Shows the bar for a little while.
    void Flash();

private:
    Ref<ProgressBar> m_bar;
    Ref<ProgressBar> m_trail;
};

// Rounded down, but never to nothing: a bar is empty only when its value is.
int BarPercent(uint32_t current, uint32_t maximum);
// Moves the bar there in half a second, in place of any earlier slide.
void SlideBar(ProgressBar& bar, int percent);
