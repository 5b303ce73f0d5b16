/*
 * Lists the player's chips in a grid, filtered by tab, and opens a detail panel for the one
 * touched. m_chips ties the parts together: ReloadMaterialView refills it, and the grid's
 * callbacks look up their index in it. Selling and making go out from here as well, and when a
 * reply comes the list is reloaded first and then the panel, which reads its own count and removes
 * itself at zero.
 */
#include "View/Item/MaterialView.h"

#include "Controller/SoundMgr.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ItemReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Item/ItemGrid.h"
#include "View/Item/ItemLeftView.h"
#include "View/Item/MakeItemView.h"
#include "View/Widgets/MaterialItemView.h"
#include "View/Widgets/Tabs.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kDetail = 6, kGrid = 7, kEmpty = 13 };

using Category = MaterialView::CHIP_ITEM_CATEGORY;

constexpr Tab kTabs[] = {{21, 24}, {22, 25}, {23, 26}};
// Goes by position with kTabs, not by the order of the enum, where scrolls come before equipment.
// A new tab needs an entry in both arrays at the same place.
constexpr Category kTabCategories[std::size(kTabs)] = {Category::All, Category::Equipment, Category::Scrolls};

bool IsInCategory(uint32_t id, Category category) {
    if (!ItemId::IsChip(id)) return false;
    const bool scroll = ItemId::IsDrawing(ItemId::ItemOfChip(id));
    // A chip is sorted by the item it makes. Whatever does not make a drawing counts as equipment,
    // so each chip falls under exactly one of those two categories and also under All.
    return category == Category::All || scroll == (category == Category::Scrolls);
}
}  // namespace

void MaterialView::InitView() {
    // The grid must exist before ReloadMaterialView, which sets its count. The callbacks get only
    // an index, so the chip is looked up at the time of the call.
    m_grid = AddItemGrid<MaterialItemView>(
        Get(kGrid),
        [this](MaterialItemView& icon, int i) {
            icon.ReloadMaterialItem(m_chips[i]);
            icon.SetTipsVisible(true);
        },
        [this](int i) { m_detail.Set(Place(kDetail, ItemLeftView::OpenItemLeftView(m_chips[i]))); });
    InitChooseImg();
    ReloadMaterialView();
}

void MaterialView::ReloadMaterialView() {
    m_chips = Player::singleton()->GetItemManager()->GetItemIDs();
    // The filter works on this screen's own vector, so the item manager's list is not touched.
    std::erase_if(m_chips, [this](uint32_t id) { return !IsInCategory(id, m_category); });
    SetWidgetVisible(kEmpty, m_chips.empty());
    // Comes after the filter, since the count must match m_chips for the callbacks to stay within
    // it.
    m_grid->SetCount(static_cast<int>(m_chips.size()));
}

void MaterialView::InitChooseImg() {
    const auto chosen = std::ranges::find(kTabCategories, m_category) - std::begin(kTabCategories);
    ShowOpenTab(*this, kTabs, chosen < std::ssize(kTabs) ? kTabs[chosen].button : 0, OpenTabButton::Hidden);
}

void MaterialView::OnTap(int tag) {
    const auto tab = std::ranges::find(kTabs, tag, &Tab::button) - std::begin(kTabs);
    // A tag that belongs to no tab ends here, before the sound.
    if (tab == std::ssize(kTabs)) return;
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
    // The category is set first because both calls below read it. The scroll to the top comes
    // last, once the grid has its new count.
    m_category = kTabCategories[tab];
    InitChooseImg();
    ReloadMaterialView();
    m_grid->ScrollTo(0);
}

void MaterialView::SendSellItemMsg(uint32_t itemId, uint16_t count) {
    PackSend::singleton()->SendSaleItem(itemId, count);
    TimeLostView::OpenTimeLostView({MSG_CG_ITEM_SALE_G2C::kKey}, this, [this] { SellItemSuccess(); });
}

void MaterialView::SendMakeItemMsg(uint32_t itemId, uint32_t count) {
    // A failed make has no answer: its wait ends at the time-out, with the dialog still open.
    TimeLostView::OpenTimeLostView(
        {MSG_CG_MAKE_MATERIAL_MAKE_G2C::kKey}, this, [this] { MakeItemSuccess(); }, TimeLostView::OnTimeOut::Skip);
    PackSend::singleton()->SendMakeMaterialMake(itemId, count);
}

void MaterialView::SellItemSuccess() {
    ReloadMaterialView();
    if (ItemLeftView* detail = m_detail.Get()) detail->ReloadLeftView();
}

void MaterialView::MakeItemSuccess() {
    ReloadMaterialView();
    if (ItemLeftView* detail = m_detail.Get()) {
        GuiMgr::Close<MakeItemView>();
        detail->ReloadLeftView();
    }
}
