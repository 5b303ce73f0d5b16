// The six shops: goods drawn from each shop's table, new goods at set times or for a rising price, and the coin
// exchange. The guild's prize draw speaks the shops' requests too; FactionPrize.cpp answers them.

#include "Model/Protocol/StoreRules.h"
#include "sandbox/World.h"
#include "sandbox/features/FactionPrize.h"

#include <ctime>
#include <map>

namespace sandbox {
namespace {

// The coins of an exchange are doubled this often, in percent.
constexpr uint32_t kDoubleCoinsPercent = 10;

// What one shop currently offers one role. Both arrays are indexed by slot, so a goods id and its
// sold mark belong together; a goods id of 0 is a slot that was not filled, and a stockedAt of 0
// means that the shop has never been stocked.
struct Offer {
    std::array<uint32_t, kMallGoodsSlots> goodsIds{};
    std::array<uint8_t, kMallGoodsSlots> sold{};
    int64_t stockedAt = 0;

    void fields(auto& field) {
        field("goodsIds", goodsIds);
        field("sold", sold);
        field("stockedAt", stockedAt);
    }
};

struct Shops {
    static constexpr const char* kName = "shops";
    std::map<uint32_t, Offer> offers;  // by shop type
    void fields(auto& field) { field("offers", offers); }
};

// Null for a type without a goods table, which includes the guild's prize draw.
const Parser<_tagRES_SHOP_GOODS>* goodsTable(const TableSet& tables, eTYPE_MALL_VIEW type) {
    switch (type) {
    case eTYPE_MALL_VIEW::TUDIGONG: return &tables.shop1_goods();
    case eTYPE_MALL_VIEW::GUANYINSHIZHE: return &tables.shop2_goods();
    case eTYPE_MALL_VIEW::LONGGONGBAODIAN: return &tables.shop3_goods();
    case eTYPE_MALL_VIEW::Arena_XIANSHI: return &tables.shopjingji_goods();
    case eTYPE_MALL_VIEW::Tiangong_LINGSHI: return &tables.shoptiangong_goods();
    case eTYPE_MALL_VIEW::Faction_BANGPAI: return &tables.shopbangpai_goods();
    default: return nullptr;
    }
}

// The last of the shop's daily restocking times that has come, as seconds since 1970; 0 when it has none.
int64_t lastRestocking(const World& world, eTYPE_MALL_VIEW type) {
    const std::time_t now = world.now();
    std::tm today{};
    localtime_r(&now, &today);
    int64_t last = 0;
    for (const _tagRES_MALL_REFRESH& row : world.tables.shop_autorefresh()) {
        if (row.shopType != static_cast<uint32_t>(type)) continue;
        std::tm at = today;
        // The time of day is written as hhmm: 2130 gives hour 21 and minute 30.
        at.tm_hour = static_cast<int>(row.timeOfDay / 100);
        at.tm_min = static_cast<int>(row.timeOfDay % 100);
        at.tm_sec = 0;
        int64_t moment = std::mktime(&at);
        // A time still ahead today last came yesterday. At noon, rows of 900 and 2100 give 09:00
        // today and 21:00 yesterday, and the later of the two, 09:00 today, is the result.
        if (moment > now) moment -= 24 * 3600;
        last = std::max(last, moment);
    }
    return last;
}

// Different goods in each slot, as far as the table has them.
void restock(World& world, const MallKind& kind, Offer& offer) {
    // Replacing the whole offer also clears the sold marks and old goods. The time is set even if
    // no table is found, so that currentOffer does not try again on each call.
    offer = Offer{.stockedAt = world.now()};
    const auto* table = goodsTable(world.tables, kind.type);
    if (!table) return;
    std::vector<uint32_t> ids;
    for (const _tagRES_SHOP_GOODS& row : *table) ids.push_back(row.id);
    // Each drawn id is taken out of the list, so no row is offered twice. With four goods and six
    // slots, the last two slots stay 0.
    for (uint32_t slot = 0; slot < kind.slots && !ids.empty(); ++slot) {
        const auto drawn = ids.begin() + world.random.below(static_cast<uint32_t>(ids.size()));
        offer.goodsIds.at(slot) = *drawn;
        ids.erase(drawn);
    }
}

Offer& currentOffer(Role& role, const MallKind& kind) {
    Offer& offer = role.state<Shops>().offers[static_cast<uint32_t>(kind.type)];
    // Restocking happens on access, not by a timer: an offer stocked at 08:00 is replaced the
    // first time it is looked at after a 09:00 restocking. A shop without set times gets 0 from
    // lastRestocking, so here it is stocked only once, and afterwards changes through
    // refreshGoods.
    if (offer.stockedAt == 0 || offer.stockedAt < lastRestocking(role.world, kind.type))
        restock(role.world, kind, offer);
    return offer;
}

MallGoodsPacket packet(const MallKind& kind, const Offer& offer) {
    MallGoodsPacket goods;
    goods.mallType = static_cast<uint32_t>(kind.type);
    goods.goodsIds.assign(offer.goodsIds);
    goods.sold.assign(offer.sold);
    return goods;
}

// A secret shop is open to a player below its VIP level only for its hour.
bool isOpenTo(Role& role, const MallKind& kind) {
    const auto countdown = SecretMallCountdown(kind.type);
    // Shops without a countdown are not secret and are open to everybody.
    if (!countdown) return true;
    const uint32_t vip =
        role.world.settings.constants.at(kind.type == eTYPE_MALL_VIEW::GUANYINSHIZHE ? kConstShop2Vip : kConstShop3Vip);
    return role.vipLevel() >= vip || role.value(*countdown) > 0;
}

void showGoods(Role& role, const MSG_CG_STORE_CAN_REFRESH_C2G& request) {
    // The prize draw has to be turned away before the lookup, because its board is kept elsewhere
    // and not in Shops.
    if (eTYPE_MALL_VIEW{request.mallType} == eTYPE_MALL_VIEW::Faction_CHOUJIANG) return showPrizeBoard(role);
    const MallKind* kind = FindMallKind(eTYPE_MALL_VIEW{request.mallType});
    if (!kind || !isOpenTo(role, *kind)) return;
    role.send(MSG_CG_STORE_CAN_REFRESH_G2C{.goods = packet(*kind, currentOffer(role, *kind))});
}

BuyCommodityResult shortOf(uint32_t moneyType) {
    switch (moneyType) {
    case ItemId::kArenaCurrency: return BuyCommodityResult::ArenaCurrencyShort;
    case ItemId::kClimbCurrency: return BuyCommodityResult::ClimbCurrencyShort;
    case ItemId::kFactionContribution: return BuyCommodityResult::FactionContributionShort;
    // The same value as kNotOnSale in buy, so a shortage of any other money is not told apart from
    // goods that are not on sale.
    default: return BuyCommodityResult{1};
    }
}

BuyCommodityResult buy(Role& role, const MSG_CG_STORE_BUY_COMMODITY_C2G& request) {
    constexpr BuyCommodityResult kNotOnSale{1};
    const MallKind* kind = FindMallKind(eTYPE_MALL_VIEW{request.mallType});
    if (!kind || !isOpenTo(role, *kind) || request.slot >= kind->slots) return kNotOnSale;
    // This may restock the shop before the purchase is judged. The goods id is therefore compared
    // with the slot below: a player still looking at the old goods is refused instead of being
    // sold something else.
    Offer& offer = currentOffer(role, *kind);
    const _tagRES_SHOP_GOODS* goods = goodsTable(role.tables(), kind->type)->FindData(request.goodsId);
    if (!goods || offer.goodsIds.at(request.slot) != request.goodsId || offer.sold.at(request.slot) != 0)
        return kNotOnSale;
    // The payment is the last step that can refuse, so nothing has been taken when an earlier
    // check fails, and the goods are marked and granted only once they are paid for.
    if (!role.spend(goods->moneyType, goods->price)) return shortOf(goods->moneyType);
    offer.sold.at(request.slot) = 1;
    role.grant(goods->itemId, goods->count);
    role.emit(Done{Deed::Bought, 1, static_cast<uint32_t>(kind->type)});
    return BuyCommodityResult::Bought;
}

void buyGoods(Role& role, const MSG_CG_STORE_BUY_COMMODITY_C2G& request) {
    MSG_CG_STORE_BUY_COMMODITY_ERO reply;
    reply.result = buy(role, request);
    // After a purchase the client gets the goods with the new sold mark first, then the result.
    if (const MallKind* kind = FindMallKind(eTYPE_MALL_VIEW{request.mallType});
        kind && reply.result == BuyCommodityResult::Bought)
        role.send(MSG_CG_STORE_NEW_COMMODITY_G2C{.goods = packet(*kind, currentOffer(role, *kind))});
    role.send(reply);
}

// The price is the server's; the client's is only checked against it.
void refreshGoods(Role& role, const MSG_CG_STORE_REFRESH_C2G& request) {
    if (eTYPE_MALL_VIEW{request.mallType} == eTYPE_MALL_VIEW::Faction_CHOUJIANG) return resetPrizeBoard(role);
    MSG_CG_STORE_REFRESH_ERO reply;
    // The reply starts out as a refusal, so the early returns below can send it as it stands.
    reply.result = kMallRefreshRefused;
    reply.goods.mallType = request.mallType;
    const MallKind* kind = FindMallKind(eTYPE_MALL_VIEW{request.mallType});
    const auto* cost = kind ? role.tables().cost_inc().FindData(kind->refreshCostType) : nullptr;
    if (!cost || !isOpenTo(role, *kind)) return role.send(reply);
    uint8_t& refreshes = role.value(kind->refreshes);
    const uint32_t price = cost->PriceAfter(refreshes);
    // The prices are compared before anything is spent, so a request with an outdated price costs
    // nothing.
    if (request.price != price || !role.spend(cost->moneyType, price)) return role.send(reply);
    ++refreshes;
    // Taken straight from the map and not through currentOffer, which might draw goods only for
    // the paid restocking to replace them at once.
    Offer& offer = role.state<Shops>().offers[static_cast<uint32_t>(kind->type)];
    restock(role.world, *kind, offer);
    reply.result = 0;
    reply.goods = packet(*kind, offer);
    role.send(reply);
}

// The client counts the hour itself.
void openSecretShop(Role& role, const MSG_CG_STORE_CDTIME_C2G& request) {
    if (const auto countdown = SecretMallCountdown(eTYPE_MALL_VIEW{request.mallType}))
        role.quietly([&] { role.value(*countdown) = kSecretMallSeconds; });
}

void fetchCoins(Role& role, const MSG_CG_STORE_DIANSHI_C2G&) {
    uint8_t& fetched = role.value(eDAILYSTATE_TYPE::CoinFetchings);
    const auto& vip = role.vipPowers();
    const auto* cost = role.tables().cost_inc().FindData(kCoinFetchingCostType);
    // Without a reply the client's overlay tells of it.
    if (!cost || fetched >= vip.coinFetches || !role.spend(cost->moneyType, cost->PriceAfter(fetched))) return;
    MSG_CG_STORE_DIANSHI_G2C reply;
    // The draw runs from 0 to 99, so the ten values 0 to 9 double the coins.
    reply.times = role.world.random.below(100) < kDoubleCoinsPercent ? 2 : 1;
    reply.silver = CoinFetchingSilver(role.level, fetched, vip.coinFetchBonus) * reply.times;
    // Counted only now, because fetched refers to the stored value: the price and the silver must
    // both be worked out from the exchanges made before this one, 2 for the third.
    ++fetched;
    role.grant(ItemId::kSilver, reply.silver);
    role.emit(Done{Deed::FetchedCoins});
    role.send(reply);
}

const Feature feature([](Registry& on) {
    on.request(showGoods);
    on.request(buyGoods);
    on.request(refreshGoods);
    on.request(openSecretShop);
    on.request(fetchCoins);
});

}  // namespace
}  // namespace sandbox
