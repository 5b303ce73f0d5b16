// What the client shows and the server charges in the shops and at the coin exchange, which no table holds.
#pragma once

#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Store.h"
#include "Model/Protocol/StoredValues.h"

#include <array>
#include <cstdint>
#include <optional>

inline constexpr uint32_t kGoodsPerPage = 6;

// What tells the six shops apart.
struct MallKind {
    eTYPE_MALL_VIEW type;
    uint32_t moneyType;
    uint32_t refreshCostType;    // the row of "cost_inc"
    eDAILYSTATE_TYPE refreshes;  // made today
    uint32_t shortTip;           // said when the money is short; 0 offers to get more instead
    uint32_t refreshPrompt;      // the question before a refresh, with the price and the refreshes made
    uint32_t slots;
};

// The secret shops use each other's rows of "cost_inc"; the table is made so.
inline constexpr std::array<MallKind, 6> kMallKinds = {{
    {eTYPE_MALL_VIEW::TUDIGONG, ItemId::kDiamond, 1, eDAILYSTATE_TYPE::Shop1Refreshes, 0, 10166, 6},
    {eTYPE_MALL_VIEW::GUANYINSHIZHE, ItemId::kDiamond, 3, eDAILYSTATE_TYPE::Shop2Refreshes, 0, 10166, 12},
    {eTYPE_MALL_VIEW::LONGGONGBAODIAN, ItemId::kDiamond, 2, eDAILYSTATE_TYPE::Shop3Refreshes, 0, 10166, 12},
    {eTYPE_MALL_VIEW::Arena_XIANSHI, ItemId::kArenaCurrency, 4, eDAILYSTATE_TYPE::ArenaShopRefreshes, 10191, 10168, 6},
    {eTYPE_MALL_VIEW::Tiangong_LINGSHI, ItemId::kClimbCurrency, 5, eDAILYSTATE_TYPE::ClimbShopRefreshes, 10367, 10167,
     6},
    {eTYPE_MALL_VIEW::Faction_BANGPAI, ItemId::kFactionContribution, 13, eDAILYSTATE_TYPE::FactionShopRefreshes, 10921,
     10920, 6},
}};

// Null for the prize draw and for anything that is no shop.
constexpr const MallKind* FindMallKind(eTYPE_MALL_VIEW type) {
    for (const MallKind& kind : kMallKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// How long a secret shop stays open for a player below its VIP level.
inline constexpr uint16_t kSecretMallSeconds = 3600;

// The stored value that counts a secret shop's time down; nothing for the other shops.
constexpr std::optional<eUSERWORDVAL_TYPE> SecretMallCountdown(eTYPE_MALL_VIEW type) {
    if (type == eTYPE_MALL_VIEW::GUANYINSHIZHE) return eUSERWORDVAL_TYPE::Shop2Countdown;
    if (type == eTYPE_MALL_VIEW::LONGGONGBAODIAN) return eUSERWORDVAL_TYPE::Shop3Countdown;
    return std::nullopt;
}

// The coin exchange: diamonds for silver, a number of times a day that the VIP level gives.
inline constexpr uint32_t kCoinFetchingCostType = 9;  // the row of "cost_inc"

// The silver of the next exchange before the server's multiplier, with `fetched` made today and the VIP bonus in
// ten-thousandths. Single precision, in this order: the tables are balanced on it.
constexpr uint32_t CoinFetchingSilver(uint32_t roleLevel, uint32_t fetched, uint32_t bonus) {
    const auto base = static_cast<float>((roleLevel + fetched) * 200 + 20000);
    const float factor = static_cast<float>(bonus) / 10000.0F + 1.0F;
    const float silver = base * factor;
    return silver >= 4294967296.0F ? UINT32_MAX : static_cast<uint32_t>(silver);
}
