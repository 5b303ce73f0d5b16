#pragma once

#include "Model/Protocol/Message.h"

// The checked view of a received body as message T: false when the body is too short. Longer bodies are accepted.
// A message can change that with `static constexpr size_t` members:
//   kMinSize  the shortest body accepted, when that is less than the struct (such as a closing text that may be
//             sent short); what is missing reads as zero
//   kMaxSize  the longest body accepted
// The fields are a copy; Records and Rest point into the body, which lasts only as long as the handler's call.
template <WireMessage T>
class Received {
public:
    explicit Received(ByteView body) : m_valid(Accepts(body.size())) {
        if (!m_valid) return;
        const size_t held = std::min(body.size(), sizeof(T));
        std::memcpy(static_cast<void*>(&m_message), body.data(), held);
        m_rest = body.subspan(held);
    }

    explicit operator bool() const { return m_valid; }
    const T& operator*() const { return m_message; }
    const T* operator->() const { return &m_message; }

    // The records that follow the struct: `count` of them, or as many whole ones as the body holds.
    template <WireRecord R>
    std::span<const R> Records(size_t count = SIZE_MAX) const {
        return {reinterpret_cast<const R*>(m_rest.data()), std::min(count, m_rest.size() / sizeof(R))};
    }

    // The one record that follows the struct; null when the body ends before it does.
    template <WireRecord R>
    const R* Record() const {
        const auto records = Records<R>(1);
        return records.empty() ? nullptr : records.data();
    }

    // The bytes that follow the struct.
    ByteView Rest() const { return m_rest; }

    // The text that follows the struct, up to its NUL or the end of the body.
    std::string_view RestText() const {
        const std::string_view text(reinterpret_cast<const char*>(m_rest.data()), m_rest.size());
        return text.substr(0, text.find('\0'));
    }

private:
    static constexpr bool Accepts(size_t size) {
        if constexpr (requires { T::kMaxSize; }) {
            if (size > T::kMaxSize) return false;
        }
        if constexpr (requires { T::kMinSize; }) {
            static_assert(T::kMinSize >= sizeof(MSG_BASE));
            return size >= T::kMinSize;
        } else {
            return size >= sizeof(T);
        }
    }

    T m_message{};
    ByteView m_rest;
    bool m_valid;
};
