// Recharging without money: the order is made and paid at once, by the same messages as a real payment. Also the VIP
// gift bags, bought with diamonds.

#include "Model/Protocol/Pay.h"
#include "Model/Protocol/Store.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr uint32_t kNoSuchPackage = 1;
constexpr uint8_t kMonthlyCard = 1;
constexpr uint32_t kFlaggedPackages = 8;  // one byte of first-recharge bits

struct Orders {
    static constexpr const char* kName = "recharge";
    uint32_t made = 0;
    void fields(auto& field) { field("made", made); }
};

struct GiftBags {
    static constexpr const char* kName = "vipGiftBags";
    std::array<uint32_t, kVipGiftBags> bought{};
    std::array<int64_t, kVipGiftBags> availableAt{};
    void fields(auto& field) {
        field("bought", bought);
        field("availableAt", availableAt);
    }
};

bool isFirstRecharge(Role& role, uint8_t packageId) {
    if (packageId < 1 || packageId > kFlaggedPackages) return true;
    return (role.value(eOTHERSTATE_TYPE::RechargeProductsBought) >> (packageId - 1) & 1) == 0;
}

// The diamonds of the package, with the bonus that its row promises at once.
uint32_t pay(Role& role, const _tagRES_VIP_STORE& row) {
    const bool first = isFirstRecharge(role, row.id);
    uint32_t diamonds = row.diamonds;
    if (row.id != kMonthlyCard)
        diamonds += first && row.hasFirstBonus == 1 ? row.firstBonusDiamonds : row.bonusDiamonds;
    role.grant(ItemId::kDiamond, diamonds);
    role.value(eUSERDWORDVAL_TYPE::RechargeTotal) += row.diamonds;
    if (row.id >= 1 && row.id <= kFlaggedPackages)
        role.value(eOTHERSTATE_TYPE::RechargeProductsBought) |= static_cast<uint8_t>(1U << (row.id - 1));
    role.value(eOTHERSTATE_TYPE::FirstRechargeDone) = 1;
    role.emit(Done{Deed::Recharged, 1, row.id});
    return diamonds;
}

// Makes the order, under the channel's own order id when it brings one, and pays it.
void orderAndPay(Role& role, uint8_t packageId, std::string order) {
    const _tagRES_VIP_STORE* row = role.tables().recharge().FindData(packageId);
    if (!row) return role.send(MSG_CG_PAY_CREATEORDER_ERO{.result = kNoSuchPackage});
    ++role.state<Orders>().made;
    if (order.empty()) order = "MQ" + std::to_string(role.id) + "-" + std::to_string(role.state<Orders>().made);
    role.send(MSG_CG_PAY_CREATEORDER_G2C{.packageId = row->id, .serial = order});
    const uint32_t diamonds = pay(role, *row);
    role.send(MSG_CG_PAY_SUCCESS_G2C_CMD{.order = order, .diamonds = diamonds, .amount = row->id});
}

void buyDiamonds(Role& role, const MSG_CG_STORE_BUY_DIAMOND_C2G& request) {
    orderAndPay(role, request.packageId, {});
}

// A channel's payment plugin took the money and tells its order.
void reportOrder(Role& role, const MSG_CG_PAY_CREATEORDER_C2G& request) {
    orderAndPay(role, request.packageId, std::string(request.order.view()));
}

uint32_t secondsToWait(const Role& role, const GiftBags& bags, size_t bag) {
    return static_cast<uint32_t>(std::max<int64_t>(bags.availableAt[bag] - role.world.now(), 0));
}

void listGiftBags(Role& role, const MSG_CG_PAY_VIPGIFTBAG_INFO_C2G&) {
    const GiftBags& bags = role.state<GiftBags>();
    MSG_CG_PAY_VIPGIFTBAG_INFO_G2C reply;
    for (size_t bag = 0; bag < kVipGiftBags; ++bag) {
        reply.timesBought.set(bag, bags.bought[bag]);
        reply.cooldowns.set(bag, secondsToWait(role, bags, bag));
    }
    role.send(reply);
}

// The reply has no result, so a refused purchase gets none. The bag's own row decides the price and the items.
void buyGiftBag(Role& role, const MSG_CG_PAY_VIPGIFTBAG_BUG_C2G& request) {
    const uint8_t level = request.vipLevel;
    const _tagRES_VIP_GIFT_BAG* row = role.tables().vip_giftbag().FindData(level);
    if (!row || level < 1 || level > kVipGiftBags || role.vipLevel() < level) return;
    GiftBags& bags = role.state<GiftBags>();
    const size_t bag = level - 1U;
    if (secondsToWait(role, bags, bag) > 0) return;
    const bool first = bags.bought[bag] == 0;
    if (!role.spend(ItemId::kDiamond, first ? row->firstPrice : row->price)) return;
    for (const auto& gift : row->gifts) {
        if (gift.firstPurchaseOnly == 0 || first) role.grant(gift.itemId, gift.count);
    }
    ++bags.bought[bag];
    bags.availableAt[bag] = role.world.now() + kVipGiftBagCooldown;
    role.send(MSG_CG_PAY_VIPGIFTBAG_BUG_G2C{.vipLevel = level});
}

// Orders here are paid as soon as they are made, so none is left to cancel.
void cancelOrder(Role&, const MSG_CG_PAY_CANCELORDER_C2G&) {}

const Feature feature([](Registry& on) {
    on.request(buyDiamonds);
    on.request(reportOrder);
    on.request(cancelOrder);
    on.request(listGiftBags);
    on.request(buyGiftBag);
});

}  // namespace
}  // namespace sandbox
