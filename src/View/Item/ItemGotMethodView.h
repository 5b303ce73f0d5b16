#pragma once

#include "View/Framework/GameUILayer.h"

// Where to get a hero's soul stones or a chip. It closes itself, so hold it in a ScreenSlot.
class ItemGotMethodView : public Screen<ItemGotMethodView> {
public:
    ItemGotMethodView() : Screen({.name = "ItemGotMethodView"}) {}

    // It goes above the title bar when the parent is the view manager. With `showSkills`, the story and the skills of
    // the soul stone's hero stand beside it.
    static ItemGotMethodView* OpenItemGotMethodView(Node* parent, uint32_t itemId, uint32_t needed, bool showSkills);

    // 0 unless it shows a soul stone.
    uint32_t getheroID() const;

    // The owned count is read anew whenever the pop-up comes back.
    void onEnter() override;

private:
    void InitView(uint32_t itemId, uint32_t needed, bool showSkills);
    void ShowSkills();
    void OnTap(int tag) override;

    uint32_t m_itemId = 0;
    uint32_t m_needed = 0;
};
