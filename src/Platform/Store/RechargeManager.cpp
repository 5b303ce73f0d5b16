#include "Platform/Store/RechargeManager.h"

#include "Platform/JNIUtil.h"

namespace {

enum TransactionStatus { kCompleted = 1, kFailed = 2 };

void _purchaseTransactionStatus(int32_t productId, int32_t status) {
    RechargeControl::singleton()->purchaseTransactionStatus(productId, status);
}

}  // namespace

RechargeControl* RechargeControl::singleton() {
    static RechargeControl control;
    return &control;
}

void RechargeControl::purchaseProduct(int32_t productId) {
    purchaseProductJNI(productId, _purchaseTransactionStatus);
}

void RechargeControl::purchaseTransactionStatus(int32_t productId, int32_t status) {
    if (status == kCompleted) completeTransaction(productId);
    if (status == kFailed) failedTransaction(productId);
}

RechargeManager* RechargeManager::singleton() {
    static RechargeManager manager;
    return &manager;
}

void RechargeManager::updatePurchaseState(int result) {
    if (m_listener) m_listener->onPurchaseState(result);
}

void RechargeManager::onPurchaseError(int error) {
    if (m_listener) m_listener->onPurchaseError(error);
}
