#pragma once

#include "View/Framework/GameUILayer.h"

// Ends a lost battle, and leads to the screens that make heroes stronger.
class FightLoseView : public Screen<FightLoseView> {
public:
    FightLoseView();

    // When the panel is shown.
    void InitView();

    void update(float dt) override;
    void close() override {}

private:
    void OnTap(int tag) override;
};
