/*
 * Answers the shops' questions about goods, refresh times, balances and prices from the parsed
 * tables and the player's current state, and works out the coin exchange offer. It keeps no state
 * of its own. The one thing it changes is the current faction contribution in FactionManager,
 * which a purchase lowers at once and a refusal sets back, so a restore belongs after the spend
 * that it undoes.
 */
#include "Model/Store/MallGoods.h"

#include "Common/Engine.h"
#include "Data/ParserManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"

#include <set>

const _tagRES_SHOP_GOODS* FindMallGoods(eTYPE_MALL_VIEW type, uint32_t goodsId) {
    const ParserManager& tables = *ParserManager::singleton();
    switch (type) {
    case eTYPE_MALL_VIEW::TUDIGONG: return tables.shop1_goods().FindData(goodsId);
    case eTYPE_MALL_VIEW::GUANYINSHIZHE: return tables.shop2_goods().FindData(goodsId);
    case eTYPE_MALL_VIEW::LONGGONGBAODIAN: return tables.shop3_goods().FindData(goodsId);
    case eTYPE_MALL_VIEW::Arena_XIANSHI: return tables.shopjingji_goods().FindData(goodsId);
    case eTYPE_MALL_VIEW::Tiangong_LINGSHI: return tables.shoptiangong_goods().FindData(goodsId);
    case eTYPE_MALL_VIEW::Faction_BANGPAI: return tables.shopbangpai_goods().FindData(goodsId);
    default: return nullptr;
    }
}

// The set sorts the times and drops duplicates, so the table's rows may come in any order. With
// 900, 1200 and 2100, a `now` of 1200 gives 2100, because upper_bound passes over an equal time,
// and 2130 wraps round to 900.
uint32_t GetMallFreshTime(eTYPE_MALL_VIEW type, uint32_t now) {
    std::set<uint32_t> times;
    for (const _tagRES_MALL_REFRESH& row : ParserManager::singleton()->shop_autorefresh()) {
        if (row.shopType == static_cast<uint32_t>(type)) times.insert(row.timeOfDay);
    }
    // An empty set has no first element for the wrap below to read.
    if (times.empty()) return 0;
    const auto later = times.upper_bound(now);
    return later == times.end() ? *times.begin() : *later;
}

uint32_t GetMallMoney(uint32_t moneyType) {
    const Player& player = *Player::singleton();
    switch (moneyType) {
    case ItemId::kSilver: return player.GetSilverCoin();
    case ItemId::kDiamond: return player.GetRoleToken();
    case ItemId::kArenaCurrency: return player.GetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCurrency);
    case ItemId::kClimbCurrency: return player.GetDWORDVAL(eUSERDWORDVAL_TYPE::ClimbCurrency);
    case ItemId::kFactionContribution: return FactionManager::singleton()->GetCurrentContribution();
    default: return 0;
    }
}

uint32_t GetMallRefreshPrice(const MallKind& kind) {
    const _tagRES_COST_INC* row = ParserManager::singleton()->Get_RES_COST_INC_Data(kind.refreshCostType);
    if (!ENGINE_CHECK(row)) return 0;
    return row->PriceAfter(Player::singleton()->GetDailyState(kind.refreshes));
}

void SpendFactionContribution(uint32_t amount) {
    FactionManager& faction = *FactionManager::singleton();
    const uint32_t latest = faction.GetStoreContribution(true);
    // The min stops the unsigned subtraction from wrapping: 500 taken from 300 leaves 0.
    faction.SetCurrentContribution(latest - std::min(latest, amount));
}

void RestoreFactionContribution() {
    FactionManager& faction = *FactionManager::singleton();
    faction.SetCurrentContribution(faction.GetStoreContribution(false));
}

CoinFetchingOffer GetCoinFetchingOffer(const CoinFetchingOffer& previous) {
    const ParserManager& tables = *ParserManager::singleton();
    const Player& player = *Player::singleton();
    const uint32_t fetched = player.GetDailyState(eDAILYSTATE_TYPE::CoinFetchings);
    CoinFetchingOffer offer = previous;
    if (const auto* vip = tables.Get_RES_VIP_LEVEL_POWER_Data(player.GetRoleVipType())) {
        offer.allowed = vip->coinFetches;
        offer.bonus = vip->coinFetchBonus;
    }
    // More than the day allows can be made when the VIP level has fallen since.
    offer.left = offer.allowed - std::min(offer.allowed, fetched);
    if (const auto* cost = tables.Get_RES_COST_INC_Data(kCoinFetchingCostType)) offer.price = cost->PriceAfter(fetched);
    // Has to follow the VIP lookup, since it uses the bonus found there, or the previous offer's
    // bonus when the VIP row is missing.
    offer.silver = CoinFetchingSilver(player.GetRoleLevel(), fetched, offer.bonus);
    return offer;
}
