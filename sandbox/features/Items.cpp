// Making, selling and using items.

#include "Data/Tables/Recipe.h"
#include "Model/Protocol/Item.h"
#include "Model/Protocol/ItemReplies.h"
#include "Model/Protocol/Store.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Lets a role make items from materials and silver, sell them for silver, and use an explore key.
// Making and selling check the item's table row, then take the payment, and grant the proceeds
// only if that succeeded, so a refusal leaves the bag alone. The sale of valuables runs the
// ordinary sale on all that the role owns of each, without a reply of its own.
const _tagRES_ITEM_TYPE* itemRow(const Role& role, uint32_t itemId) {
    return role.tables().items().FindData(itemId);
}

bool tryMake(Role& role, uint32_t itemId, uint32_t count) {
    const _tagRES_ITEM_TYPE* item = itemRow(role, itemId);
    if (!item || count == 0 || count > Role::kFullStack || !role.hasRoomFor(itemId, count)) return false;
    std::vector<TableReward> prices = MaterialsOf(*item);
    // Tested before silver joins the list; otherwise an item without materials could be made for
    // silver alone.
    if (prices.empty()) return false;
    prices.push_back({ItemId::kSilver, MakeCostOf(role.tables(), *item)});
    for (TableReward& price : prices) {
        // Dividing first finds an overflow before the product is formed: for a count of 10, a
        // price above 429496729 is refused. The count is known not to be 0 by now.
        if (price.count > UINT32_MAX / count) return false;
        price.count *= count;
    }
    if (!role.spend(prices)) return false;
    role.grant(itemId, count);
    role.emit(Done{Deed::ItemMade, count, itemId});
    return true;
}

void make(Role& role, const MSG_CG_MAKE_MATERIAL_MAKE_C2G& request) {
    const bool made = tryMake(role, request.itemId, request.count);
    role.send(MSG_CG_MAKE_MATERIAL_MAKE_G2C{.result = made ? MakeResult::Made : MakeResult::Refused});
}

// The silver that it brought.
std::optional<uint32_t> trySell(Role& role, uint32_t itemId, uint32_t count) {
    const _tagRES_ITEM_TYPE* item = itemRow(role, itemId);
    if (!item || count == 0 || !role.bag.contains(itemId) || !role.spend(itemId, count)) return std::nullopt;
    // Multiplied in 64 bits and capped at kMaxSilver before it is narrowed.
    const auto silver = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{item->salePrice} * count, kMaxSilver));
    role.grant(ItemId::kSilver, silver);
    return silver;
}

void sell(Role& role, const MSG_CG_ITEM_SALE_C2G& request) {
    const std::optional<uint32_t> silver = trySell(role, request.itemId, request.count);
    if (!silver) return role.send(MSG_CG_ITEM_SALE_ERO());
    role.send(MSG_CG_ITEM_SALE_G2C{.silver = *silver});
}

void sellValuables(Role& role, const MSG_CG_STORE_AUTO_SELL_C2G&) {
    // Valuables that the role has none of reach trySell with a count of 0 and are passed over.
    for (const uint32_t itemId : ItemId::kValuables) trySell(role, itemId, role.owned(itemId));
}

// Everything else that can be used has a request of its own.
void use(Role& role, const MSG_CG_ITEM_USE_C2G& request) {
    // Stays false for another item, another count or a failed spend, which all end in the same
    // error reply.
    bool used = false;
    if (request.itemId == ItemId::kExploreKey && request.count == 1) {
        role.quietly([&] { used = role.spend(ItemId::kExploreKey, 1); });
    }
    if (!used) return role.send(MSG_CG_ITEM_USE_ERO());
    role.send(MSG_CG_ITEM_USE_G2C{.itemId = ItemId::kExploreKey});
    role.emit(Done{Deed::ItemUsed, 1, ItemId::kExploreKey});
}

const Feature feature([](Registry& on) {
    on.request(make);
    on.request(sell);
    on.request(sellValuables);
    on.request(use);
});

}  // namespace
}  // namespace sandbox
