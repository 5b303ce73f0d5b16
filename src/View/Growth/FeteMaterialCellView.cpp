/*
 * Shows a fete material with the amount chosen and held, and lists the materials the bag can
 * offer. The cell keeps no selection of its own: touches go to the caller's callbacks, and the
 * caller passes the new amount back through InitView.
 */
#include "View/Growth/FeteMaterialCellView.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Hero/ItemOperatorView.h"
#include "View/Widgets/HoldRepeater.h"
#include "View/Widgets/Rewards.h"

#include <algorithm>

namespace {
enum Tag { kIcon = 1 };

constexpr HoldTiming kHoldTiming{.delay = 0.5F, .interval = 0.1F};
constexpr uint32_t kFeteMaterials[] = {3020001, 3020002, 3020003};
constexpr uint32_t kLastPlan = 1019999;
}  // namespace

bool FeteMaterialCellView::init() {
    const auto add = [this] {
        // InitView assigns m_onAdd, which would destroy the closure while it is still running; the
        // local copy keeps it alive until it returns.
        const auto onAdd = m_onAdd;  // adding fills this cell again
        onAdd();
        return true;
    };
    RepeatWhileHeld(Get(kIcon), add, {}, kHoldTiming);
    return true;
}

void FeteMaterialCellView::InitView(uint32_t itemId, uint32_t selected, std::function<void()> onAdd,
                                    std::function<void()> onRemove) {
    m_onAdd = std::move(onAdd);
    IconView& icon = ShowReward(Get(kIcon), itemId);
    ItemOperatorView* overlay = ItemOperatorView::GetView(&icon);
    // A cell that is filled again reuses the overlay already on its icon, so overlays do not pile
    // up.
    if (!overlay) overlay = ItemOperatorView::create(&icon, eITEM_OPRTR_VIEW_DOCK::TopLeft);
    if (!overlay) return;
    // Replaced on every filling, because the callback belongs to the material now shown.
    overlay->SetOptHandler([onRemove = std::move(onRemove)](ItemOperatorView&, Node&) { onRemove(); });
    overlay->SetOptrTxt(StringWithFormat("%u/%u", selected, Player::singleton()->GetItemManager()->GetItemNum(itemId)));
    // With nothing selected there is nothing to take back, so the overlay with its minus button is
    // hidden.
    overlay->SetVisibility(selected > 0);
}

std::vector<uint32_t> GetAllMaterials() {
    const ItemManager* bag = Player::singleton()->GetItemManager();
    std::vector<uint32_t> materials;
    for (const uint32_t itemId : kFeteMaterials)
        if (bag->GetItemNum(itemId) > 0) materials.push_back(itemId);
    // Then the gear and chips that feed a weapon, in the bag's order; a kind held in several stacks is listed once.
    for (const uint32_t itemId : bag->GetItemIDs()) {
        const bool gear = (itemId >= ItemId::kFirstItem && itemId <= kLastPlan) || ItemId::IsChip(itemId);
        const _tagRES_ITEM_TYPE* row = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
        // An ID without a table row, or one worth no fete experience, is left out. The search also
        // covers the fete's own materials added above.
        if (gear && row && row->feteExp != 0 && std::ranges::find(materials, itemId) == materials.end())
            materials.push_back(itemId);
    }
    return materials;
}
