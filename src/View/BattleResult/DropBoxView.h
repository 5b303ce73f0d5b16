#pragma once

#include "View/Framework/GameUILayer.h"

// The chest that a fallen enemy leaves. It opens at a touch or after a while, and its item flies to the loot counter.
class DropBoxView : public Screen<DropBoxView> {
public:
    DropBoxView() : Screen({.name = "DropBoxView", .type = eUITYPE::DropBox}) {}

    // Centred on the point and tagged with the item's id; the caller adds it.
    static DropBoxView* AddDropBoxButton(Vec2 point, uint32_t itemId);

    void touchEvent(Widget* sender, TouchPhase phase) override;
    void close() override {}

private:
    void InitView();
    void OnOpend();
    void Disappear(Node& icon);

    bool m_opened = false;
};
