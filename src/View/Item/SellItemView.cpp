/*
 * Lets the player pick how many of an owned item to sell, then sends the sale. InitView loads the
 * stock and price and has to run first, since SetCount clamps to the stock it stores. The count
 * buttons go through SetCount, which updates the total as well, and the sell button closes the
 * view and sends the stored count.
 */
#include "View/Item/SellItemView.h"

#include "Controller/SoundMgr.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Item/ItemLore.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Item/MaterialView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kBackground = 1,
    kIcon = 2,
    kSellButton = 6,
    kClose = 7,
    kName = 21,
    kOwned = 22,
    kUnitPrice = 31,
    kLessButton = 41,
    kCount = 42,
    kOutOf = 43,
    kMoreButton = 44,
    kMaxButton = 45,
    kTotalPrice = 51,
};
}  // namespace

void SellItemView::InitView(uint32_t itemId) {
    m_itemId = itemId;
    m_owned = OwnedCount(itemId);
    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    m_unitPrice = item ? item->salePrice : 0;
    const ActivityBox* box = ArenaManager::singleton()->FindActivityBoxByID(itemId);
    ShowReward(Get(kIcon), itemId);
    SetText(kName, box ? box->name.str() : RewardName(itemId));
    SetNumber(kOwned, m_owned);
    SetNumber(kOutOf, m_owned);
    SetNumber(kUnitPrice, m_unitPrice);
    SetCount(1);
}

void SellItemView::SetCount(uint32_t count) {
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");
    // The stock limit is applied last, so it wins over the minimum of 1: with 5 owned, 0 becomes 1
    // and 9 becomes 5, and with none owned the count is 0.
    m_count = std::min(std::max(count, 1U), m_owned);
    SetNumber(kCount, m_count);
    // Widened before multiplying: 100000 x 50000 is 5000000000, beyond 32 bits.
    SetNumber(kTotalPrice, int64_t{m_unitPrice} * m_count);
}

void SellItemView::OnTap(int tag) {
    switch (tag) {
    // At a count of 0 this wraps to 4294967295, which SetCount brings back to the 0 owned.
    case kLessButton: SetCount(m_count - 1); break;
    case kMoreButton: SetCount(m_count + 1); break;
    case kMaxButton: SetCount(m_owned); break;
    case kSellButton: OnEvent_SellConfirm(); break;
    case kBackground:
    case kClose: GuiMgr::Close<SellItemView>(); break;
    }
}

void SellItemView::OnEvent_SellConfirm() {
    GuiMgr::Close<SellItemView>();
    if (m_count == 0) return;
    const auto count = static_cast<uint16_t>(m_count);
    if (MaterialView* materials = GuiMgr::Find<MaterialView>()) {
        materials->SendSellItemMsg(m_itemId, count);
    } else {
        PackSend::singleton()->SendSaleItem(m_itemId, count);
    }
}
