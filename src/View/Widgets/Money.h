#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A money type is the item id of silver or of diamonds.
struct _tagMoneyPrice {
    uint32_t amount = 0;
    uint32_t moneyType = 0;
};

uint32_t GetPlayerMoney(uint32_t moneyType);
std::string StrMoneyType(uint32_t moneyType);
std::string StrMoneyNotEnough(uint32_t moneyType);

// Says that the money is short and offers to get more. `onAccept` runs before that screen opens.
void PromptMoneyFetchingUIOpening(uint32_t moneyType, std::function<void()> onAccept = {});
// True when the player has the price; otherwise shows that prompt.
bool CanPayOrPrompt(_tagMoneyPrice price, std::function<void()> onAccept = {});

// The price of the n-th purchase, counted from 1, by a row of "cost_inc".
_tagMoneyPrice GetIncPrice(uint32_t costType, uint32_t n);

_tagMoneyPrice NextStaminaPrice();
std::string FormatPowerPurchaseMessage(_tagMoneyPrice price, uint32_t stamina, uint32_t boughtToday);
std::string FormatPowerPurchaseLimitMessage(uint32_t limit);
