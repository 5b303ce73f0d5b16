/*
 * Declares a panel that answers taps on its buttons and ignores close.
 */
#pragma once

#include "View/Framework/GameUILayer.h"

// The battle's pause panel.
class BreakFightView : public Screen<BreakFightView> {
public:
    BreakFightView();

    void close() override {}

private:
    void OnTap(int tag) override;
};
