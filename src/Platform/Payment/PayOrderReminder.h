#pragma once

#include <map>
#include <string>

#include "Core/Object.h"
#include "Platform/Payment/PayOrderInfo.h"
#include "Services/HttpClient.h"

class JsonObject;

// Keeps the orders that the game server has not confirmed, in a file per role, and drops overdue ones with a tip.
// Also carries the two payment routes that first ask an order page (OrderPages.cpp).
class PayOrderReminder final : public engine::Object {
public:
    using Orders = std::map<std::string, _PAY_ORDER_INFO>;

    static PayOrderReminder* singleton();
    static void cleanupSingleton();

    static std::string GetRemindMsg() { return {}; }
    static int GetOrderTimeout() { return 0; }
    void SetRemindMsg(std::string text) { m_remindMessage = std::move(text); }
    void EnableRemind(bool on);
    void RemindTimeoutOrder(float dt);

    static std::string GetOrderFileName();
    bool SaveToFile() const;
    // A file that cannot be read in full leaves the pending orders as they were.
    bool LoadFromFile();

    // An order that was confirmed before it was added cancels out instead.
    bool AddOrder(const _PAY_ORDER_INFO& order);
    bool AddOrder2Del(const _PAY_ORDER_INFO& order) { return m_confirmed.emplace(order.id, order).second; }
    bool DelOrder(const std::string& id) { return m_pending.erase(id) > 0; }
    bool DelOrder2Del(const std::string& id) { return m_confirmed.erase(id) > 0; }

    void OrderPushForVIVO(int storeId);
    void getAliPayInfoHttp(int storeId);
    bool IsWaitingForOrderPage() const { return m_http.isBusy(); }

private:
    static bool ReadFromFile(int version, Orders& orders, const JsonObject& json);
    static bool ReadFileVer_1(Orders& orders, const JsonObject& json);

    Orders m_pending;
    Orders m_confirmed;
    std::string m_remindMessage = "Take care of your pay orders status";
    float m_holdOff = 0;
    engine::HttpClient m_http;
};
