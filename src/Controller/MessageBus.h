#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Object.h"

enum BusMessage : uint32_t {
    kBusClearMemory = 2000,
    kBusShowFloatMessage = 2004,    // payload: BusText
    kBusPurchaseSucceeded = 10000,  // payload: BusText, the product name
    kBusPurchaseFailed = 10001,     // payload: BusText, the error code
};

struct BusText : engine::Object {
    explicit BusText(std::string value) : text(std::move(value)) {}

    std::string text;
};

// Messages posted from any thread, delivered once a frame on the main thread. Only pushMsg is thread-safe.
class MessageBus {
public:
    // Returns true to keep the message from later consumers.
    using Handler = std::function<bool(uint32_t id, engine::Object* payload)>;

    static MessageBus* singleton();

    // `consumer` only names the registration; it must be removed before what the handler uses goes.
    void registerConsumerForMsg(const void* consumer, Handler handler, uint32_t id);
    void removeConsumer(const void* consumer);
    // A poster on another thread must hand over its only reference to the payload.
    void pushMsg(uint32_t id, engine::Ref<engine::Object> payload);
    // Delivers what was posted before the call.
    bool handleMsg();

private:
    struct Msg {
        uint32_t id;
        engine::Ref<engine::Object> payload;
    };
    struct ConsumerInfo {
        const void* consumer;  // null once removed; dropped at the next delivery, when no walk is under way
        Handler handler;
    };

    void Deliver(const Msg& msg);

    std::mutex m_pendingLock;
    std::vector<Msg> m_pending;
    std::map<uint32_t, std::vector<ConsumerInfo>> m_consumers;
};

void GNRegisterConsumerForMsg(const void* consumer, MessageBus::Handler handler, uint32_t id);
void GNRemoveConsumer(const void* consumer);
void MyPostMessage(uint32_t id, engine::Ref<engine::Object> payload = nullptr);
