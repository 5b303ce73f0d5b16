/*
 * Sends the requests for selling, using, opening, making and offering items. Sales and uses are
 * reported as item changes right after sending; the others report none.
 */
#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/Item.h"
#include "Model/Requests/Sending.h"

void PackSend::SendSaleItem(uint32_t itemId, uint16_t count) {
    SendToGame(MSG_CG_ITEM_SALE_C2G{.itemId = itemId, .count = count});
    ReportItemChange(ItemChange::Sold, itemId, count);
}

void PackSend::SendUseItem(uint32_t itemId, uint16_t count) {
    SendToGame(MSG_CG_ITEM_USE_C2G{.itemId = itemId, .count = count});
    ReportItemChange(ItemChange::Used, itemId, count);
}

void PackSend::SendOpenChest(uint32_t itemId) {
    SendToGame(MSG_CG_ITEM_OPEN_CHEST_C2G{.itemId = itemId});
}

void PackSend::SendOpenActivityBox(uint32_t boxId) {
    // The request repeats the box's contents, so a box that ArenaManager does not know cannot be
    // asked for.
    const ActivityBox* box = ArenaManager::singleton()->FindActivityBoxByID(boxId);
    if (!box) return;
    SendToGame(
        MSG_CG_ITEM_OPEN_ACTIVITYBOX_C2G{.boxId = boxId, .itemIds = box->itemIds, .itemCounts = box->itemCounts});
    // Remembers which box was asked for, and is reached only when a request went out.
    ArenaManager::singleton()->SetOpenActivityBox(boxId);
}

void PackSend::SendMakeMaterialMake(uint32_t itemId, uint32_t count) {
    SendToGame(MSG_CG_MAKE_MATERIAL_MAKE_C2G{.itemId = itemId, .count = count});
}

void PackSend::SendFeteItem(uint32_t slot, uint32_t heroId, std::span<const std::pair<uint32_t, uint16_t>> offerings) {
    MSG_CG_ITEMFETE_FETE_C2G request{.slot = slot, .heroId = heroId};
    // Offerings beyond the message's slots are dropped. The minimum also covers a short list, as
    // first() must not be asked for more than there is.
    for (const auto& [itemId, count] : offerings.first(std::min(offerings.size(), std::size(request.offerings)))) {
        // The count is also the next free slot: three offerings fill 0 to 2 and leave it at 3.
        request.offerings[request.offeringCount++] = {itemId, count};
    }
    SendToGame(request);
}
