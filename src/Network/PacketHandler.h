#pragma once

#include "Model/Protocol/Received.h"

#include <map>
#include <vector>

// Hands each received message to its handler, at once and on the main thread. A feature's file in Model/Handlers/
// registers its own handlers; the message type says which key each one takes:
//
//     namespace HandlerFromGameServer {
//     namespace {
//
//     void OnCG_MAIL_REFRESH_G2C(const Received<MSG_CG_MAIL_REFRESH_G2C>& reply) { ... }
//
//     const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_MAIL_G2C, OnCG_MAIL_REFRESH_G2C>();
//
// A handler is never called with a body that is too short for its message. A message that the client accepts and does
// nothing with is registered with Ignore.
class PacketHandler {
public:
    using Handler = void (*)(ByteView body);

    static PacketHandler* singleton();

    template <auto... Handlers>
    static bool _ResisterHandler_CL() {
        return (singleton()->Add(KeyFor(Handlers), &CheckAndCall<Handlers>, LayoutFor(Handlers)) && ...);
    }
    template <auto... Handlers>
    static bool _ResisterHandler_CG() {
        return (singleton()->Add(KeyFor(Handlers), &CheckAndCall<Handlers>, LayoutFor(Handlers)) && ...);
    }

    // The two servers' categories do not overlap, so they share one table. A key keeps its first handler; a second,
    // different one is a mistake, which ReportConflicts names.
    bool _AddHandler_CL(MsgKey key, Handler handler, const MessageLayout& layout = {}) {
        return Add(key, handler, layout);
    }
    bool _AddHandler_CG(MsgKey key, Handler handler, const MessageLayout& layout = {}) {
        return Add(key, handler, layout);
    }
    // Logs an error for each key that was given a second, different handler since the last call. Registration runs
    // before anything can hear the log, so the game calls this as it starts.
    void ReportConflicts();

    // An empty body, or one without a handler, is dropped without a word; one byte, too few for the handler's
    // message or for the records it announces, with one warning.
    void ParsePacket_CL(ByteView body) const { Dispatch(body); }
    void ParsePacket_CG(ByteView body) const { Dispatch(body); }

    std::vector<MsgKey> GetKeys() const;
    // What the handler of the key takes; null without one.
    const MessageLayout* GetLayout(MsgKey key) const;

private:
    template <class T>
    static constexpr MsgKey KeyFor(void (*)(const Received<T>&)) {
        return T::kKey;
    }

    template <class T>
    static constexpr MessageLayout LayoutFor(void (*)(const Received<T>&)) {
        return Received<T>::kLayout;
    }

    template <auto Function>
    static void CheckAndCall(ByteView body) {
        [body]<class T>(void (*function)(const Received<T>&)) {
            if (Received<T>::Inspect(body) == BodyFault::None) {
                function(Received<T>(body));
            } else {
                LogWrongSize(body);
            }
        }(Function);
    }

    struct Entry {
        Handler handler;
        MessageLayout layout;
    };

    // The one line for a refused body: too short or too long for its message, or short of the records it announces.
    static void LogWrongSize(ByteView body);
    bool Add(MsgKey key, Handler handler, const MessageLayout& layout);
    void Dispatch(ByteView body) const;

    std::map<MsgKey, Entry> m_handlers;
    std::vector<MsgKey> m_conflicts;
};

// The handler of a message that asks nothing of the client, whatever its body holds.
template <class T>
void Ignore(const Received<T>&) {}
