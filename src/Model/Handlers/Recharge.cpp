/*
 * Follows a recharge from order to payment and applies the replies about VIP gift bags. The
 * order's serial is kept in Player from its creation until the order is refused, cancelled or
 * paid. A successful payment also settles the order with PayOrderReminder and is reported to
 * analytics. Bag replies write to VipGiftBagManager first and only then touch the views.
 */
#include "Common/Engine.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Pay.h"
#include "Model/Requests/PackSend.h"
#include "Model/Reward/VipGiftBagManager.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/VipGiftBagView.h"
#include "View/Vip/VipStoreCell.h"
#include "View/Vip/VipView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Recharge {
namespace {

enum Text : uint32_t { kPaymentClosed = 10630 };
constexpr const char* kDiamondsRecharged = "602";

// An order's text may fill its field without a NUL.
std::string OrderText(std::string_view text) {
    // substr cuts only what exceeds kMaxOrderBytes; shorter text passes whole.
    return std::string(text.substr(0, kMaxOrderBytes));
}

void OnCG_PAY_CREATEORDER_G2C(const Received<MSG_CG_PAY_CREATEORDER_G2C>& reply) {
    Player* player = Player::singleton();
    const std::string serial = OrderText(reply->serial.view());
    // Stored before the package is looked up, because the cancel below takes no argument and
    // relies on the serial held by Player.
    player->SetPayOrderSerial(serial);
    // A package without a row in the store table cannot be handed to BuyDiamond, so its order is
    // cancelled instead.
    if (const auto* row = ParserManager::singleton()->Get_RES_VIP_STORE_Data(reply->packageId)) {
        VipStoreCell::BuyDiamond(*row, serial, reply->extra.str());
        TimeLostView::CloseTimeLostView(reply);
        return;
    }
    // The cancel names the serial, so it is forgotten only afterwards.
    PackSend::singleton()->SendPayOrderCanceled();
    player->SetPayOrderSerial({});
}

void OnCG_PAY_CREATEORDER_ERO(const Received<MSG_CG_PAY_CREATEORDER_ERO>& reply) {
    // Only closed payment has a message of its own. Any other error is silent, but still drops the
    // serial and ends the wait.
    if (reply->result == MSG_CG_PAY_CREATEORDER_ERO::kPaymentClosed) ShowTip(kPaymentClosed);
    Player::singleton()->SetPayOrderSerial({});
    TimeLostView::CloseTimeLostView(reply);
}

void OnCG_PAY_VIPGIFTBAG_INFO_G2C(const Received<MSG_CG_PAY_VIPGIFTBAG_INFO_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    VipGiftBagManager* bags = VipGiftBagManager::singleton();
    for (size_t bag = 0; bag < kVipGiftBags; ++bag) {
        bags->SetBuyTimes(bag, reply->timesBought[bag]);
        bags->SetCDTimes(bag, reply->cooldowns[bag]);
    }
    if (VipView* screen = GuiMgr::Find<VipView>()) screen->OpenVipGiftBagView();
}

void OnCG_PAY_VIPGIFTBAG_BUG_G2C(const Received<MSG_CG_PAY_VIPGIFTBAG_BUG_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    const uint8_t level = reply->vipLevel;
    // Levels count from 1 and bags from 0: level 1 is bag 0, and level kVipGiftBags is the last
    // bag. Without this check level 0 would wrap to a huge index in the unsigned subtraction
    // below.
    if (level < 1 || level > kVipGiftBags) return logWarning("no VIP gift bag of level %u", level);
    VipGiftBagManager* bags = VipGiftBagManager::singleton();
    bags->BuyVipGiftBag(level - 1U);
    // The reply's cooldown is not consulted; the client starts the full kVipGiftBagCooldown
    // itself.
    bags->SetCDTimes(level - 1U, kVipGiftBagCooldown);

    const VipView* vip = GuiMgr::Find<VipView>();
    // The bag view is looked for only while VipView is open. It is given the level counted from 1,
    // not the bag index used above.
    if (VipGiftBagView* screen = vip ? GuiMgr::Find<VipGiftBagView>() : nullptr) {
        screen->InitView();
        screen->OnEventChooseVip(level);
        screen->OpenPrizeView();
    }
}

void OnCG_PAY_SUCCESS_G2C_CMD(const Received<MSG_CG_PAY_SUCCESS_G2C_CMD>& push) {
    TimeLostView::CloseTimeLostView(push);
    Player::singleton()->SetPayOrderSerial({});
    const std::string order = OrderText(push->order.view());
    PayOrderReminder* reminder = PayOrderReminder::singleton();
    // When DelOrder has nothing to remove, the id goes to AddOrder2Del instead. The file is
    // written only after a removal.
    if (reminder->DelOrder(order)) {
        reminder->SaveToFile();
    } else {
        reminder->AddOrder2Del({.id = order});
    }
    DataAnalysis* analytics = DataAnalysis::singleton();
    analytics->sendGetDiamond(kDiamondsRecharged, push->diamonds);
    // The order id comes from the push, so clearing the serial above does not affect this report.
    analytics->sendPayInfo(order, push->amount);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_PAY_CREATEORDER_G2C, OnCG_PAY_CREATEORDER_ERO, OnCG_PAY_VIPGIFTBAG_INFO_G2C,
                                       OnCG_PAY_VIPGIFTBAG_BUG_G2C, OnCG_PAY_SUCCESS_G2C_CMD>();

}  // namespace
}  // namespace HandlerFromGS_Recharge
