/*
 * Shows a chip through the picture of the item it makes, with a count and a mark for having
 * enough. InitView resets the icon and remembers the chip; SetNum and SetTipsVisible fill in the
 * rest and so have to follow it. ReloadMaterialItem wraps the same fill with the anchor, tag and
 * scale of an icon that stands on its own.
 */
#include "View/Widgets/MaterialItemView.h"

#include "Data/ParserManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Widgets/TipsView.h"

namespace {
enum Tag { kPicture = 10, kCount = 11, kEnoughMark = 12, kFrame = 13, kCountBack = 20449 };
constexpr uint32_t kPlaceholderItem = 1000002;
constexpr uint32_t kBestQuality = 5;
}  // namespace

const _tagRES_MAKEITEM* FindChipRecipe(uint32_t chipId) {
    for (const auto& row : ParserManager::singleton()->makelist()) {
        // The first match ends the walk, so the order of the list decides when several recipes
        // take the same chip.
        if (row.materialId == chipId) return &row;
    }
    return nullptr;
}

MaterialItemView* MaterialItemView::AddMaterialItem(uint32_t chipId, uint32_t count, float scale) {
    MaterialItemView* icon = CreateGameUILayer();
    if (!icon) return nullptr;
    icon->ReloadMaterialItem(chipId, scale);
    // Comes after the reload, because InitView sets the count back to 0.
    icon->SetNum(count);
    return icon;
}

Button* MaterialItemView::AddMaterialItemButton(uint32_t chipId, uint32_t count, IconButton button) {
    return WrapInButton(AddMaterialItem(chipId, count), "n_icon_null.png", std::move(button));
}

bool MaterialItemView::init() {
    SetPicture(kPicture, Item::GetItemIconName(kPlaceholderItem, false));
    return true;
}

void MaterialItemView::InitView(uint32_t chipId) {
    SetWidgetVisible(kEnoughMark, false);
    SetNum(0);
    // On a new icon this leaves the id at 0, which SetTipsVisible takes as nothing to show.
    if (!ItemId::IsChip(chipId)) return;
    m_chipId = chipId;
    SetPicture(kPicture, Item::GetItemIconName(ItemId::ItemOfChip(chipId), false));
    const auto* row = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(chipId);
    // The quality is the chip's own, not that of the item it makes, and only 1 to 5 choose a
    // frame.
    const bool framed = row && row->quality >= 1 && row->quality <= kBestQuality;
    SetPicture(kFrame, framed ? Item::GetQualityFrameName(chipId) : "");
}

void MaterialItemView::ReloadMaterialItem(uint32_t chipId, float scale) {
    setAnchor({0, 0});
    setTag(static_cast<int>(chipId));
    setScale(scale);
    InitView(chipId);
}

void MaterialItemView::SetNum(uint32_t count) {
    ShowCount(kCount, kCountBack, count);
}

void MaterialItemView::SetTipsVisible(bool shown) {
    if (m_chipId == 0 || !shown) return;
    const uint32_t owned = Player::singleton()->GetItemManager()->GetItemNum(m_chipId);
    const _tagRES_MAKEITEM* recipe = FindChipRecipe(m_chipId);
    if (owned > 0) SetNum(owned);
    // With a recipe that needs 10, owning 9 hides the mark and owning 10 shows it. A chip without
    // a recipe gets none.
    SetWidgetVisible(kEnoughMark, owned > 0 && recipe && owned >= recipe->materialCount);
}

GameUILayer* MaterialItemView::CreateTip() const {
    return TipsView2::Create(m_chipId);
}
