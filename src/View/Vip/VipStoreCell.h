#pragma once

#include <string>

struct _tagRES_VIP_STORE;

// The payment of a recharge package: the route the build's channel takes, and the order that the game server sends
// back for it. The store's rows are StoreGoodsView, two to a line of the list.
class VipStoreCell {
public:
    static void OnEventAddPlayerDiamond(unsigned packageId);
    // Hands the order to the channel's platform; without one there is nothing to hand it to.
    static void BuyDiamond(const _tagRES_VIP_STORE& row, const std::string& orderSerial, const std::string& extra);
};
