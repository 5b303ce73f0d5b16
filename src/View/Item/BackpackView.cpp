/*
 * Shows the role's items as a grid filtered by category, with the details of a touched item beside
 * it. A tab button records its category and calls reload(), which filters the bag into m_items,
 * updates the tabs and the empty note, and resizes the grid. The grid's callbacks index m_items,
 * so the list and the grid's count have to change together. An item sync runs the same reload and
 * renews the open details if they show that item.
 */
#include "View/Item/BackpackView.h"

#include "Controller/SoundMgr.h"
#include "Model/Item/ItemLore.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Item/ItemGrid.h"
#include "View/Item/ItemLeftView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/Tabs.h"

namespace {
// The buttons and their highlights are in the order of the categories.
enum Tag { kFirstButton = 1, kDetail = 6, kGrid = 7, kFirstHighlight = 8, kEmpty = 13 };

constexpr int kCategories = 5;
constexpr Tab kTabs[kCategories] = {{kFirstButton, kFirstHighlight},
                                    {kFirstButton + 1, kFirstHighlight + 1},
                                    {kFirstButton + 2, kFirstHighlight + 2},
                                    {kFirstButton + 3, kFirstHighlight + 3},
                                    {kFirstButton + 4, kFirstHighlight + 4}};
constexpr uint32_t kFirstConsumable = 3000000;
constexpr uint32_t kLastConsumable = 3029999;
constexpr uint32_t kLastListedSoul = 4009999;

bool IsInCategory(uint32_t id, BACKPACK_ITEM_CATEGORY category) {
    switch (category) {
    case BACKPACK_ITEM_CATEGORY::All: return !ItemId::IsChip(id);
    case BACKPACK_ITEM_CATEGORY::MagicWeapons: return ItemId::IsEquipment(id);
    case BACKPACK_ITEM_CATEGORY::Drawings: return ItemId::IsDrawing(id);
    // Soul stones above the limit are left out here but can still appear under All, which drops
    // only chips.
    case BACKPACK_ITEM_CATEGORY::Souls: return ItemId::IsSoul(id) && id <= kLastListedSoul;
    case BACKPACK_ITEM_CATEGORY::Consumables:
        return (id >= kFirstConsumable && id <= kLastConsumable) || id == ItemId::kExploreKey || ItemId::IsChest(id) ||
               ItemId::IsActivityBox(id);
    }
    return false;
}
}  // namespace

std::vector<uint32_t> BackpackViewHelper::GetItemsInBackpack(BACKPACK_ITEM_CATEGORY category) {
    std::vector<uint32_t> ids = Player::singleton()->GetItemManager()->GetItemIDs();
    std::erase_if(ids, [category](uint32_t id) { return !IsInCategory(id, category); });
    return ids;
}

bool BackpackView::init() {
    m_grid = AddItemGrid<ItemView>(
        Get(kGrid), [this](ItemView& icon, int i) { icon.InitView(m_items[i], OwnedCount(m_items[i])); },
        [this](int i) { m_detail.Set(Place(kDetail, ItemLeftView::OpenItemLeftView(m_items[i]))); });
    return true;
}

void BackpackView::reload(BACKPACK_ITEM_CATEGORY category) {
    // exchange() stores the new category and hands back the old one, so a reload within the same
    // category does not jump back to the top.
    const bool changed = std::exchange(m_category, category) != category;
    m_items = BackpackViewHelper::GetItemsInBackpack(category);
    setBtnImg(category);
    SetWidgetVisible(kEmpty, m_items.empty());
    m_grid->SetCount(static_cast<int>(m_items.size()));
    if (changed) m_grid->ScrollTo(0);
}

void BackpackView::OnItemSynced(uint32_t itemId) {
    reload(m_priClicked);
    if (ItemLeftView* detail = m_detail.Get(); detail && detail->getItemID() == itemId) detail->ReloadLeftView();
}

void BackpackView::setBtnImg(BACKPACK_ITEM_CATEGORY category) {
    ShowOpenTab(*this, kTabs, kFirstButton + static_cast<int>(category), OpenTabButton::Disabled);
}

void BackpackView::OnTap(int tag) {
    // Tags 1 to 5 become categories 0 to 4, so tag 3 opens Drawings. The range check keeps the
    // cast below from making a value outside the enum.
    if (tag < kFirstButton || tag >= kFirstButton + kCategories) return;
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
    m_priClicked = static_cast<BACKPACK_ITEM_CATEGORY>(tag - kFirstButton);
    reload(m_priClicked);
}
