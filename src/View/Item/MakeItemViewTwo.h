#pragma once

#include "Model/Item/ItemLore.h"
#include "View/Framework/GameUILayer.h"

// What the making screen needs of the equipment pop-up that it stands in.
struct MakeItemOwner {
    bool preview = false;                 // recipes can be walked, but nothing made
    std::function<void()> returned = {};  // the player went back past the root, and the making screen has gone
    std::function<void()> close = {};     // the close button, which closes the whole pop-up
};

// The recipe of a piece of equipment, and of each material that the player opens from it: 640 x 550.
// An item without a recipe shows where it drops.
class MakeItemViewTwo : public Screen<MakeItemViewTwo> {
public:
    MakeItemViewTwo() : Screen({.name = "MakeItemViewTwo", .unique = true}) {}

    // `point` is its lower-left corner in the parent.
    // Shows `itemId` at `point`; its owner hears of its going.
    void InitView(Vec2 point, uint32_t itemId, MakeItemOwner owner);
    void CloseMakeItemViewTwo();

    // The server has made the shown item: the materials fly into it, and then the screen goes one level up.
    void OnItemMade();

    // The counts are read anew whenever the screen comes back.
    void onEnter() override;

private:
    void OnTap(int tag) override;

    uint32_t ShownItem() const { return m_path.back(); }
    void ReloadView();
    void UpdateTipsView();
    void UpdateMaterialInfo(const std::vector<MaterialShare>& materials);
    void LoadGetItemMethod();
    Button* CreateMaterialButton(uint32_t itemId, Vec2 center, float scale);
    void MaterialClicked(uint32_t itemId);

    void OnEventMakeItem();
    void OnEventReturnToMake();
    void OnShowSpecialEffect();
    void MakeItemSuccess();

    MakeItemOwner m_owner;
    std::vector<uint32_t> m_path;  // from the equipment down to the item shown
};
