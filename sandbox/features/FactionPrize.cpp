// The guild's prize draw. A board holds twelve different goods of "shopchoujiang_goods". Opening a box reveals a
// prize from a slot not yet won, chosen at random, and marks both. Without VIP two draws a day are free, with any VIP
// level three; one reset a day is free, two from VIP level 4. After that both cost diamonds by row 14 of "cost_inc".

#include "sandbox/features/FactionPrize.h"

#include "Model/Protocol/StoredValues.h"
#include "sandbox/World.h"
#include "sandbox/features/Faction.h"

namespace sandbox {
namespace {

constexpr uint32_t kCostRow = 14;  // of "cost_inc", for draws and resets alike
constexpr uint32_t kResetVip = 4;  // the VIP level from which two resets are free

uint32_t freeDraws(const Role& role) {
    return role.vipLevel() > 0 ? 3 : 2;
}

uint32_t freeResets(const Role& role) {
    return role.vipLevel() >= kResetVip ? 2 : 1;
}

void restock(Role& role, PrizeBoard& board) {
    board = PrizeBoard{.day = role.world.today()};
    std::vector<uint32_t> ids;
    for (const _tagRES_SHOP_GOODS& row : role.tables().shopchoujiang_goods()) ids.push_back(row.id);
    for (uint32_t& slot : board.goodsIds) {
        if (ids.empty()) break;
        const auto drawn = ids.begin() + role.world.random.below(static_cast<uint32_t>(ids.size()));
        slot = *drawn;
        ids.erase(drawn);
    }
}

MallGoodsPacket packet(const PrizeBoard& board) {
    MallGoodsPacket goods;
    goods.mallType = static_cast<uint32_t>(eTYPE_MALL_VIEW::Faction_CHOUJIANG);
    goods.goodsIds.assign(board.goodsIds);
    goods.sold.assign(board.sold);
    return goods;
}

// The price of the next draw or reset, made `made` times today with `free` of them free; 0 while free.
std::optional<uint32_t> priceAfter(Role& role, uint32_t made, uint32_t free) {
    if (made < free) return 0;
    const _tagRES_COST_INC* cost = role.tables().cost_inc().FindData(kCostRow);
    if (!cost) return std::nullopt;
    return cost->PriceAfter(made - free);
}

bool pay(Role& role, uint32_t made, uint32_t free) {
    const std::optional<uint32_t> price = priceAfter(role, made, free);
    return price && (*price == 0 || role.spend(ItemId::kDiamond, *price));
}

// A refused draw is answered with the board as it stands, which ends the client's wait.
void draw(Role& role, const MSG_CG_STORE_FACTIONCHOUJIANG_C2G& request) {
    PrizeBoard& board = prizeBoardOf(role);
    const auto refuse = [&] { role.send(MSG_CG_STORE_NEW_COMMODITY_G2C{.goods = packet(board)}); };
    if (!factionOf(role.world, role.id) || request.slot >= kMallGoodsSlots || board.opened.at(request.slot) != 0)
        return refuse();
    std::vector<uint8_t> unsold;
    for (uint8_t slot = 0; slot < kMallGoodsSlots; ++slot) {
        if (board.sold.at(slot) == 0 && role.tables().shopchoujiang_goods().FindData(board.goodsIds.at(slot)))
            unsold.push_back(slot);
    }
    uint8_t& drawn = role.value(eDAILYSTATE_TYPE::FactionPrizesOpened);
    if (unsold.empty() || !pay(role, drawn, freeDraws(role))) return refuse();

    const uint8_t won = unsold.at(role.world.random.below(static_cast<uint32_t>(unsold.size())));
    const _tagRES_SHOP_GOODS& row = *role.tables().shopchoujiang_goods().FindData(board.goodsIds.at(won));
    ++drawn;
    board.sold.at(won) = 1;
    board.opened.at(request.slot) = 1;
    const Granted granted = role.grant(row.itemId, row.count);
    role.send(MSG_CG_STORE_FACTIONCHOUJIANG_G2C{.itemId = granted.itemId,
                                                .soldSlot = won,
                                                .openedSlot = request.slot,
                                                .count = granted.count,
                                                .heroId = granted.convertedHeroId});
}

const Feature feature([](Registry& on) { on.request(draw); });

}  // namespace

PrizeBoard& prizeBoardOf(Role& role) {
    PrizeBoard& board = role.state<PrizeBoard>();
    if (board.day != role.world.today()) restock(role, board);
    return board;
}

void showPrizeBoard(Role& role) {
    if (!factionOf(role.world, role.id)) return;
    const PrizeBoard& board = prizeBoardOf(role);
    MSG_CG_STORE_CAN_REFRESHCHOUJIANG_G2C reply;
    reply.goods = packet(board);
    reply.opened.assign(board.opened);
    role.send(reply);
}

void resetPrizeBoard(Role& role) {
    MSG_CG_STORE_REFRESH_ERO reply;
    reply.result = kMallRefreshRefused;
    reply.goods.mallType = static_cast<uint32_t>(eTYPE_MALL_VIEW::Faction_CHOUJIANG);
    uint8_t& resets = role.value(eDAILYSTATE_TYPE::FactionPrizeResets);
    if (!factionOf(role.world, role.id) || !pay(role, resets, freeResets(role))) return role.send(reply);
    ++resets;
    PrizeBoard& board = role.state<PrizeBoard>();
    restock(role, board);
    reply.result = 0;
    reply.goods = packet(board);
    role.send(reply);
}

}  // namespace sandbox
