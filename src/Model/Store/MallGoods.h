#pragma once

#include "Model/Protocol/StoreRules.h"

#include <cstdint>

struct _tagRES_SHOP_GOODS;

// Null for a goods id that the shop's table lacks, and for anything that is no shop.
const _tagRES_SHOP_GOODS* FindMallGoods(eTYPE_MALL_VIEW type, uint32_t goodsId);

// The next of the shop's daily refresh times after `now`, both as hours x 100 + minutes; past the last one, the first
// of the next day. 0 when the shop has none.
uint32_t GetMallFreshTime(eTYPE_MALL_VIEW type, uint32_t now);

// What the player holds of any of the shops' currencies; 0 for anything else.
uint32_t GetMallMoney(uint32_t moneyType);

// The price of the shop's next refresh today.
uint32_t GetMallRefreshPrice(const MallKind& kind);

// Takes what a purchase costs from the faction contribution at once, remembering what it was; the server's refusal
// gives that back.
void SpendFactionContribution(uint32_t amount);
void RestoreFactionContribution();

// The coin exchange as it stands for the player now.
struct CoinFetchingOffer {
    uint32_t left = 0;
    uint32_t allowed = 0;
    uint32_t price = 0;  // diamonds
    uint32_t silver = 0;
    uint32_t bonus = 0;  // ten-thousandths
};
// Keeps the previous offer's figures where a table lacks its row.
CoinFetchingOffer GetCoinFetchingOffer(const CoinFetchingOffer& previous = {});
