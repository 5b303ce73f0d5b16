/*
 * Reads the player's silver and diamonds, names them, prices repeated purchases and offers a way
 * to get more. CanPayOrPrompt compares the balance with a price and, on a shortage, opens a
 * confirmation that leads to the coin or the VIP screen. It takes no money, so paying is left to
 * the caller.
 */
#include "View/Widgets/Money.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/ComnPopView.h"

namespace {
enum Text : uint32_t { kBuyStamina = 10033, kStaminaLimit = 10034 };

bool IsMoney(uint32_t type) {
    // Any other type trips the check, and the callers then give 0, an empty text or no prompt.
    // Past this point, whatever is not silver is diamonds.
    return ENGINE_CHECK(type == ItemId::kSilver || type == ItemId::kDiamond);
}
}  // namespace

uint32_t GetPlayerMoney(uint32_t moneyType) {
    if (!IsMoney(moneyType)) return 0;
    return moneyType == ItemId::kSilver ? Player::singleton()->GetSilverCoin() : Player::singleton()->GetRoleToken();
}

std::string StrMoneyType(uint32_t moneyType) {
    if (!IsMoney(moneyType)) return {};
    return GetMSG(moneyType == ItemId::kSilver ? Msg::kSilver : Msg::kDiamonds);
}

std::string StrMoneyNotEnough(uint32_t moneyType) {
    if (!IsMoney(moneyType)) return {};
    return GetMSG(moneyType == ItemId::kSilver ? Msg::kNotEnoughSilver : Msg::kNotEnoughDiamonds);
}

void PromptMoneyFetchingUIOpening(uint32_t moneyType, std::function<void()> onAccept) {
    if (!IsMoney(moneyType)) return;
    // The call-back is moved into the closure because the answer may come after this function has
    // returned.
    ComnPopView::Confirm(StrMoneyNotEnough(moneyType), [moneyType, onAccept = std::move(onAccept)] {
        if (onAccept) onAccept();
        if (moneyType == ItemId::kSilver) {
            OpenCoinFetchingView();
        } else {
            OpenVipView();
        }
    });
}

bool CanPayOrPrompt(_tagMoneyPrice price, std::function<void()> onAccept) {
    // Having exactly the price is enough.
    if (GetPlayerMoney(price.moneyType) >= price.amount) return true;
    PromptMoneyFetchingUIOpening(price.moneyType, std::move(onAccept));
    return false;
}

_tagMoneyPrice GetIncPrice(uint32_t costType, uint32_t n) {
    const _tagRES_COST_INC* row = ParserManager::singleton()->Get_RES_COST_INC_Data(costType);
    // An n of 0 would make n - 1 wrap round to the largest uint32_t, so it is caught here together
    // with a missing row.
    if (!ENGINE_CHECK(row && n > 0)) return {0, ItemId::kDiamond};
    return {row->PriceAfter(n - 1), row->moneyType};
}

_tagMoneyPrice NextStaminaPrice() {
    constexpr uint32_t kStaminaCostType = 8;
    // After two purchases today this asks for the third, which GetIncPrice reads as PriceAfter(2).
    return GetIncPrice(kStaminaCostType, Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::StaminaPurchases) + 1U);
}

std::string FormatPowerPurchaseMessage(_tagMoneyPrice price, uint32_t stamina, uint32_t boughtToday) {
    return FormatMSG(kBuyStamina, price.amount, StrMoneyType(price.moneyType), stamina, boughtToday);
}

std::string FormatPowerPurchaseLimitMessage(uint32_t limit) {
    return FormatMSG(kStaminaLimit, limit);
}
