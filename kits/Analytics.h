/*
 * Declares an analytics interface as static functions grouped by subject, from accounts and coins
 * to tasks and payments. The structs hold no data, so a caller creates nothing and simply names
 * the function. Reports can be read back through the Recorder that analyticsCalls() hands out.
 */
#pragma once

#include <cstdint>
#include <string>

#include "kits/Recorder.h"

// A stand-in for the analytics kit: it records each report and sends nothing anywhere.
namespace kits {

// By reference, since a Recorder holds a mutex and cannot be copied; take() on it empties the log
// for other readers too.
Recorder& analyticsCalls();
void setAnalyticsJavaVM(void* vm);

struct DCAccount {
    static void login(const std::string& accountId, const std::string& channel);
    static void logout();
    static void setAccountType(int type);
    static void setGameServer(const std::string& server);
    static void setLevel(int level);
    static void addTag(const std::string& tag, const std::string& value);
};

struct DCCoin {
    static void setCoinNum(int64_t balance, const std::string& type);
    // The amount and the balance are both int64_t and adjacent, so swapping them still compiles.
    static void gain(const std::string& reason, const std::string& type, int64_t amount, int64_t balance);
    static void lost(const std::string& reason, const std::string& type, int64_t amount, int64_t balance);
};

struct DCItem {
    // The reason comes last here but first in DCCoin, and the compiler cannot tell one string from
    // another.
    static void get(const std::string& id, const std::string& type, int count, const std::string& reason);
    static void consume(const std::string& id, const std::string& type, int count, const std::string& reason);
};

struct DCLevels {
    static void begin(const std::string& id);
    static void complete(const std::string& id);
    static void fail(const std::string& id, const std::string& reason);
};

struct DCTask {
    static void begin(const std::string& name, int type);
    static void complete(const std::string& name);
};

struct DCEvent {
    static void onEvent(const std::string& name);
    static void onEventBeforeLogin(const std::string& name, const TextMap& values, int64_t duration);
};

struct DCVirtualCurrency {
    static void paymentSuccess(const std::string& order, const std::string& product, double price,
                               const std::string& currency, const std::string& channel);
};

}  // namespace kits
