#pragma once

#include "View/Framework/GameUILayer.h"

// A stage that drops an item: 500 x 100. Touching it, once it is open, leaves for that stage on the map.
class DropInfoView : public Screen<DropInfoView> {
public:
    DropInfoView() : Screen({.name = "DropInfoView"}) {}

    // The caller adds it.
    static DropInfoView* OpenDropInfoView(uint32_t stageId);
    // Fills three widgets of a screen, tagged from `firstTag` on, with the stages to farm the item at. Without any,
    // the first says where else it is found.
    static void ShowSources(const GameUILayer& screen, int firstTag, uint32_t itemId);

    // Whether the stage is open, and the fights left today. A row that comes back after a battle does this itself.
    void Refresh();
    void onEnter() override;

private:
    void InitView(uint32_t stageId);
    void OnTap(int tag) override;

    uint32_t m_stageId = 0;
    bool m_open = false;
};
