#include "Platform/Store/AndroidSynchroniser.h"

#include "Common/Engine.h"
#include "Controller/MessageBus.h"
#include "Core/Value.h"
#include "Platform/Store/RechargeManager.h"

namespace {

MessageBus::Handler WithText(void (*handle)(const std::string&)) {
    return [handle](uint32_t, Object* payload) {
        const auto* message = dynamic_cast<const BusText*>(payload);
        handle(message ? message->text : "");
        return false;
    };
}

}  // namespace

bool AndroidSynchroniser::init() {
    static const AndroidSynchroniser synchroniser;
    return true;
}

AndroidSynchroniser::AndroidSynchroniser() {
    GNRegisterConsumerForMsg(this, WithText(synOnPurchaseProduct), kBusPurchaseSucceeded);
    GNRegisterConsumerForMsg(this, WithText(synOnPurchaseError), kBusPurchaseFailed);
}

AndroidSynchroniser::~AndroidSynchroniser() {
    GNRemoveConsumer(this);
}

void AndroidSynchroniser::synOnPurchaseProduct(const std::string& productName) {
    logInfo("synOnPurchaseProduct---- productName=%s", productName.c_str());
    _PurchaseProduct product;
    productName.copy(product.name.data(), product.name.size() - 1);
    RechargeManager::singleton()->onPurchaseProduct(product);
}

void AndroidSynchroniser::synOnPurchaseError(const std::string& errorNumber) {
    const int error = Value(errorNumber).toInt();
    RechargeManager::singleton()->onPurchaseError(error);
    logInfo("synOnPurchaseError---- err=%d", error);
}
