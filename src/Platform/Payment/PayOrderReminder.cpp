/*
 * Remembers orders that are still open and reminds the player of those that stay open too long.
 * While reminding is on, the scheduler calls RemindTimeoutOrder every frame, which shows a tip for
 * one overdue order, forgets it and saves the rest. The orders are kept in m_pending by id and
 * stored as JSON in a file per player. AddOrder changes only the memory, so a caller that wants a
 * new order to last has to call SaveToFile.
 */
#include "Platform/Payment/PayOrderReminder.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Engine.h"
#include "Common/Format.h"
#include "Core/Clock.h"
#include "Data/JsonObject.h"
#include "Model/SaveOwner.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/ScreenHooks.h"
#include "Scene/Stage.h"

namespace {

constexpr int kFileVersion = 1;
constexpr float kHoldOffSeconds = 3;

// Created on first use. After cleanupSingleton the next call of singleton makes a new, empty
// reminder.
Ref<PayOrderReminder>& Instance() {
    static Ref<PayOrderReminder> instance;
    return instance;
}

bool Has(const Value& object, std::initializer_list<const char*> keys) {
    return std::all_of(keys.begin(), keys.end(), [&](const char* key) { return object.dictionary().contains(key); });
}

std::string OrderKey(int index) {
    return "order" + std::to_string(index);
}

// Stored as a double, of which a float would lose the last digits.
uint32_t ReadTime(const Value& value) {
    const double seconds = std::strtod(value.text().c_str(), nullptr);
    // Text that is no number, or is out of range, gives 0. Such an order counts as made in 1970
    // and is therefore soon overdue.
    return seconds > 0 && seconds <= UINT32_MAX ? static_cast<uint32_t>(seconds) : 0;
}

}  // namespace

PayOrderReminder* PayOrderReminder::singleton() {
    if (!Instance()) Instance() = makeRef<PayOrderReminder>();
    return Instance();
}

void PayOrderReminder::cleanupSingleton() {
    Instance() = nullptr;
}

void PayOrderReminder::EnableRemind(bool on) {
    Scheduler& scheduler = Stage::instance().scheduler();
    // Cancelling first keeps a repeated EnableRemind(true) from registering the call twice.
    scheduler.cancelAll(this);
    if (on) scheduler.everyFrame(this, [this](float dt) { RemindTimeoutOrder(dt); });
}

void PayOrderReminder::RemindTimeoutOrder(float dt) {
    // Counts down to 0 and stays there. If two orders are overdue at once, the second tip follows
    // three seconds after the first.
    m_holdOff = std::max(m_holdOff - dt, 0.0f);
    if (m_holdOff > 0) return;

    const auto overdue = std::find_if(m_pending.begin(), m_pending.end(), [](const auto& entry) {
        // Added in 64 bits, since 32 would wrap: 4294967290 + 60 would come out as 54, and a new
        // order would look overdue.
        return int64_t{entry.second.time} + GetOrderTimeout() <= WallClock::seconds();
    });
    if (overdue == m_pending.end()) return;
    screen_hooks::ShowTip(m_remindMessage);
    m_holdOff = kHoldOffSeconds;
    // Each order is announced once. Saving right away keeps it from coming back after a restart.
    m_pending.erase(overdue);
    SaveToFile();
}

bool PayOrderReminder::AddOrder(const _PAY_ORDER_INFO& order) {
    // False if DelOrder2Del returns true for the id or if the id is already pending; emplace then
    // leaves the earlier entry as it was.
    return !DelOrder2Del(order.id) && m_pending.emplace(order.id, order).second;
}

std::string PayOrderReminder::GetOrderFileName() {
    const SaveOwner owner = SaveOwner::Current();
    // Role, account and server are all in the name, so players on one device do not share a file:
    // role 7 of account 42 on server 3 gets order7_42_3.dat.
    return StringWithFormat("order%u_%u_%u.dat", owner.roleId, owner.accountId, owner.server);
}

bool PayOrderReminder::SaveToFile() const {
    JsonObject json;
    json.addDictInterger("ver", kFileVersion);
    json.addDictInterger("size", static_cast<int32_t>(m_pending.size()));
    int index = 0;
    for (const auto& [id, order] : m_pending) {
        JsonObject entry;
        entry.addDictString("id", id);
        entry.addDictString("pName", order.pName);
        entry.addDictDouble("price", order.price);
        // A double holds every 32-bit number of seconds exactly.
        entry.addDictDouble("time", order.time);
        json.addDictObject(OrderKey(index++), entry);
    }
    return json.saveToFile(GetArchiveFullPath(GetOrderFileName()));
}

bool PayOrderReminder::LoadFromFile() {
    JsonObject json;
    // Filled apart from m_pending, which is replaced only after a complete read; a failed load
    // leaves the pending orders untouched.
    Orders orders;
    if (json.loadFromFile(GetArchiveFullPath(GetOrderFileName())) != JsonObject::kLoaded ||
        !ReadFromFile(json.values()["ver"].toInt(), orders, json))
        return false;
    m_pending = std::move(orders);
    return true;
}

bool PayOrderReminder::ReadFromFile(int version, Orders& orders, const JsonObject& json) {
    // A file of any other version is refused. A new format needs its own reader here, beside this
    // one.
    return version == kFileVersion && ReadFileVer_1(orders, json);
}

bool PayOrderReminder::ReadFileVer_1(Orders& orders, const JsonObject& json) {
    const Value& file = json.values();
    if (!Has(file, {"size"})) return false;
    for (int index = 0; index < file["size"].toInt(); ++index) {
        const Value& entry = file[OrderKey(index)];
        // One incomplete entry rejects the whole file.
        if (!Has(entry, {"id", "pName", "price", "time"})) return false;
        const std::string& id = entry["id"].text();
        // If an id occurs twice, the later entry wins.
        orders[id] = {id, entry["pName"].text(), entry["price"].toFloat(), ReadTime(entry["time"])};
    }
    return true;
}
