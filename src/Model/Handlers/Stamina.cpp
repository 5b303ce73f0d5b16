/*
 * Answers a purchase of stamina: each known refusal gets its own message, and success shows none.
 */
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Network/PacketHandler.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"

namespace HandlerFromGS_IncPurchase {
namespace {

enum Text : uint32_t { kTooMuchStamina = 10037 };

// The stamina and the money of a purchase that succeeds come as pushes.
void OnCG_INCPURCHASE_BUY_POWER_G2C(const Received<MSG_CG_INCPURCHASE_BUY_POWER_G2C>& reply) {
    // The count held by the client, needed only for the daily limit's message.
    const uint32_t bought = Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::StaminaPurchases);
    switch (reply->result) {
    case PowerPurchaseResult::Bought: break;
    case PowerPurchaseResult::StaminaFull: ShowTip(kTooMuchStamina); break;
    case PowerPurchaseResult::DailyLimit: FloatMsgView::AddTips(FormatPowerPurchaseLimitMessage(bought)); break;
    // The prompt is for the currency in which the next purchase is priced. A result not listed
    // here passes without a message.
    case PowerPurchaseResult::NotEnoughMoney: PromptMoneyFetchingUIOpening(NextStaminaPrice().moneyType); break;
    }
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_INCPURCHASE_BUY_POWER_G2C>();

}  // namespace
}  // namespace HandlerFromGS_IncPurchase
