#pragma once

#include "View/Framework/GameUILayer.h"

// The stars under a cleared stage of the map: 156 x 64.
class BattleRecordView : public Screen<BattleRecordView> {
public:
    static constexpr int kTag = -1234;

    BattleRecordView() : Screen({.name = "BattleRecordView", .type = eUITYPE::BattleRecord}) {}

    // Replaces the button's earlier mark. The point is the mark's lower-left corner; it scales about its centre.
    static BattleRecordView* AddBattleRecordView(uint32_t stars, Widget* button, Vec2 point);
    // Shows nothing for any number but 1 to 3.
    void InitView(uint32_t stars);

    void close() override {}
};
