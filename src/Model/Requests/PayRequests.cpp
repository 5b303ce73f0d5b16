/*
 * Creates and cancels pay orders and handles the VIP gift bag. Both order methods also end the
 * wait registered under the create-order reply's key, while the gift bag methods leave waits
 * alone.
 */
#include "Model/Account/Account.h"
#include "Model/Notices/RequestNotices.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Pay.h"
#include "Model/Requests/Sending.h"

#include "Core/Log.h"

#include <string>

void PackSend::SendCreatePayOrder(uint32_t packageId, std::string_view order) {
    // The package id is narrowed to one byte, so ids must not exceed 255.
    SendToGame(MSG_CG_PAY_CREATEORDER_C2G{
        .packageId = static_cast<uint8_t>(packageId), .channel = Account::singleton()->GetChannelID(), .order = order});
    // Copied into a string because %s needs a terminating zero, which a string_view does not
    // promise.
    engine::logInfo("SendCreatePayOrder = %s", std::string(order).c_str());
    EndRequestWait(MSG_CG_PAY_CREATEORDER_G2C::kKey);
}

void PackSend::SendVipGiftBagInfo() {
    SendAsRole(MSG_CG_PAY_VIPGIFTBAG_INFO_C2G{});
}

void PackSend::SendVipGiftBuy(const std::array<uint32_t, 5>& itemIds, const std::array<uint32_t, 5>& itemCounts,
                              uint8_t vipLevel, uint32_t price) {
    // Only price and level are set here; SendAsRole fills in the sender's fields.
    MSG_CG_PAY_VIPGIFTBAG_BUG_C2G request{.price = price, .vipLevel = vipLevel};
    request.itemIds.assign(itemIds);
    request.itemCounts.assign(itemCounts);
    SendAsRole(request);
}

void PackSend::SendPayOrderCanceled() {
    SendToGame(MSG_CG_PAY_CANCELORDER_C2G{.order = Player::singleton()->GetPayOrderSerial()});
    EndRequestWait(MSG_CG_PAY_CREATEORDER_G2C::kKey);
}
