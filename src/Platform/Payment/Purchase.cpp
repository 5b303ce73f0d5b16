/*
 * Looks up a recharge row and bundles it with the current role and the test payment flag, then
 * formats the texts that payment routes send. The extra data comes from that snapshot, so later
 * changes to the player do not show in it.
 */
#include "Platform/Payment/Purchase.h"

#include "Common/Engine.h"
#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Platform/Payment/PaymentInterface.h"

namespace {

enum Message { kDiamondsName = 10031, kMonthlyCardName = 10368 };
constexpr uint8_t kMonthlyCardRow = 1;

// The arguments have a fixed order that each format must follow: account, amount, channel, account
// channel, diamonds, row, server.
std::string Extra(const char* format, const Purchase& purchase, int amount) {
    const RoleFacts& role = purchase.role;
    return StringWithFormat(format, role.accountId, amount, role.channel, role.accountChannel, purchase.row.diamonds,
                            purchase.row.id, role.server);
}

}  // namespace

std::optional<Purchase> Purchase::Of(int storeId) {
    const _tagRES_VIP_STORE* row = ParserManager::singleton()->Get_RES_VIP_STORE_Data(static_cast<uint32_t>(storeId));
    if (row) return Purchase{*row, RoleFacts::Current(), Account::singleton()->IsTestPay()};
    logWarning("there is no recharge package %d", storeId);
    return {};
}

const std::string& Purchase::KindName() const {
    return GetMSG(row.id == kMonthlyCardRow ? kMonthlyCardName : kDiamondsName);
}

// Only the account channel and the row come from the snapshot; GeneratePayOrderSerial reads the
// account, the server and the time anew.
std::string Purchase::Serial() const {
    return PaymentInterface::GeneratePayOrderSerial(role.accountChannel, row);
}

std::string Purchase::LongExtra(int amount) const {
    return Extra("accountID=%d,originalMoney=%d,qudaoID=%d,chanelID=%d,productCount=%d,productID=%d,serverID=%d", *this,
                 amount);
}

std::string Purchase::NamedExtra(int amount, const std::string& productName) const {
    return LongExtra(amount) + ",pName=" + productName;
}

// The same seven values as LongExtra under one-letter names, with a closing comma: account 7
// paying 6 begins "a=7,o=6,".
std::string Purchase::ShortExtra(int amount) const {
    return Extra("a=%d,o=%d,q=%d,c=%d,C=%d,I=%d,S=%d,", *this, amount);
}
