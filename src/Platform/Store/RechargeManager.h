#pragma once

#include <array>
#include <cstdint>

// Purchases through the host's own store. No screen of the game uses this path.

struct _PurchaseProduct {
    std::array<char, 128> name{};  // ends in a NUL
};

class RechargeControl {
public:
    static RechargeControl* singleton();

    bool canMakePurchases() const { return true; }
    void requestProductList() {}
    void purchaseProduct(int32_t productId);
    void purchaseTransactionStatus(int32_t productId, int32_t status);

private:
    void completeTransaction(int32_t /*productId*/) {}
    void failedTransaction(int32_t /*productId*/) {}
};

class RechargeListener {
public:
    virtual ~RechargeListener() = default;
    virtual void onPurchaseState(int result) = 0;
    virtual void onPurchaseError(int error) = 0;
};

class RechargeManager {
public:
    static RechargeManager* singleton();

    void setListener(RechargeListener* listener) { m_listener = listener; }
    bool canMakePurchases() const { return true; }
    void requestProductList() {}
    void purchaseProduct(int32_t productId) { RechargeControl::singleton()->purchaseProduct(productId); }
    void updatePurchaseState(int result);
    void onPurchaseProduct(const _PurchaseProduct&) {}
    void onPurchaseError(int error);

private:
    RechargeListener* m_listener = nullptr;
};
