#pragma once

#include <cstdint>

enum class eTYPE_MALL_VIEW : uint32_t;
struct MSG_CG_STORE_CAN_REFRESH_G2C;

// Asks the server, whose reply opens the shop.
bool OpenMallView(eTYPE_MALL_VIEW shop);
bool OpenMallView(const MSG_CG_STORE_CAN_REFRESH_G2C& reply);
// The draw of the secret shops after a stage battle.
void OpenSecretMall();
// The exchange of diamonds for coins, in the middle of the screen.
bool OpenCoinFetchingView();
void BuyTokenQuickly();
