/*
 * Queues messages under a lock and later offers each to the consumers of its id, in order of
 * registration, until one returns true. The consumer lists have no lock and belong to the
 * delivering thread.
 */
#include "Controller/MessageBus.h"

#include "Common/Engine.h"

MessageBus* MessageBus::singleton() {
    // Never destroyed: other singletons remove themselves as the process ends.
    static auto* const bus = new MessageBus;
    return bus;
}

void MessageBus::registerConsumerForMsg(const void* consumer, Handler handler, uint32_t id) {
    if (!ENGINE_CHECK(consumer && handler)) return;
    m_consumers[id].push_back({consumer, std::move(handler)});
}

void MessageBus::removeConsumer(const void* consumer) {
    if (!ENGINE_CHECK(consumer)) return;
    for (auto& [id, list] : m_consumers) {
        for (ConsumerInfo& info : list) {
            // Blanked instead of erased, so the positions stay valid for a delivery that is
            // walking this list.
            if (info.consumer == consumer) info = {};
        }
    }
}

void MessageBus::pushMsg(uint32_t id, Ref<Object> payload) {
    const std::lock_guard lock(m_pendingLock);
    m_pending.push_back({id, std::move(payload)});
}

bool MessageBus::handleMsg() {
    std::vector<Msg> processing;
    {
        const std::lock_guard lock(m_pendingLock);
        // Taking the whole queue frees the lock before handlers run. They can then post without
        // deadlock, and their messages wait for the next call.
        processing.swap(m_pending);
    }
    for (const Msg& msg : processing) Deliver(msg);
    return true;
}

void MessageBus::Deliver(const Msg& msg) {
    // Registering another id does not move this list, as map entries stay in place.
    std::vector<ConsumerInfo>& list = m_consumers[msg.id];
    std::erase_if(list, [](const ConsumerInfo& info) { return !info.consumer; });
    // By index and by copy, since a handler may register and remove consumers.
    for (size_t i = 0; i < list.size(); ++i) {
        const Handler handler = list[i].handler;
        if (handler && handler(msg.id, msg.payload)) break;
    }
}

void GNRegisterConsumerForMsg(const void* consumer, MessageBus::Handler handler, uint32_t id) {
    MessageBus::singleton()->registerConsumerForMsg(consumer, std::move(handler), id);
}

void GNRemoveConsumer(const void* consumer) {
    MessageBus::singleton()->removeConsumer(consumer);
}

void MyPostMessage(uint32_t id, Ref<Object> payload) {
    MessageBus::singleton()->pushMsg(id, std::move(payload));
}
