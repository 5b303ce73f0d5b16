#pragma once

#include <string>

// Passes the message bus's purchase results on to the recharge manager.
class AndroidSynchroniser {
public:
    static bool init();

private:
    AndroidSynchroniser();
    ~AndroidSynchroniser();

    static void synOnPurchaseProduct(const std::string& productName);
    static void synOnPurchaseError(const std::string& errorNumber);
};
