#pragma once

#include "Model/Protocol/Message.h"

// The checked view of a received body as message T: false when the body is too short. Longer bodies are accepted.
// A message can change that with `static constexpr size_t` members:
//   kMinSize  the shortest body accepted, when that is less than the struct (such as a closing text that may be
//             sent short); what is missing reads as zero
//   kMaxSize  the longest body accepted
// and WIRE_RECORDS (Message.h) makes it refuse a body that holds fewer records than its count announces.
// The fields are a copy; Records and Rest point into the body, which lasts only as long as the handler's call.
// Why a body was refused.
enum class BodyFault : uint8_t { None, TooShort, TooLong, RecordsMissing };

// What the checked view of a message takes: its shortest body, its struct, and the records a count announces.
struct MessageLayout {
    size_t shortest = 0;
    size_t fixed = 0;
    size_t countAt = 0;  // with countSize 0, the message announces no records
    size_t countSize = 0;
    size_t recordSize = 0;
};

template <WireMessage T>
class Received {
public:
    static constexpr MessageLayout kLayout = [] {
        MessageLayout layout{.fixed = sizeof(T)};
        if constexpr (requires { T::kMinSize; }) {
            static_assert(T::kMinSize >= sizeof(MSG_BASE));
            layout.shortest = T::kMinSize;
        } else {
            layout.shortest = sizeof(T);
        }
        if constexpr (requires { typename AnnouncedRecords<T>::RecordType; }) {
            using Announced = AnnouncedRecords<T>;
            static_assert(Announced::kCountAt + Announced::kCountSize <= sizeof(T));
            static_assert(Announced::kCountSize <= sizeof(uint64_t));
            layout.countAt = Announced::kCountAt;
            layout.countSize = Announced::kCountSize;
            layout.recordSize = sizeof(typename Announced::RecordType);
        }
        return layout;
    }();

    // Whether the body can be read as T, and if not, why.
    static BodyFault Inspect(ByteView body) {
        if constexpr (requires { T::kMaxSize; }) {
            if (body.size() > T::kMaxSize) return BodyFault::TooLong;
        }
        if (body.size() < kLayout.shortest) return BodyFault::TooShort;
        if constexpr (kLayout.countSize > 0) {
            uint64_t count = 0;
            if (body.size() >= kLayout.countAt + kLayout.countSize) {
                std::memcpy(&count, body.data() + kLayout.countAt, kLayout.countSize);
            }
            const size_t rest = body.size() > kLayout.fixed ? body.size() - kLayout.fixed : 0;
            if (count > rest / kLayout.recordSize) return BodyFault::RecordsMissing;
        }
        return BodyFault::None;
    }

    explicit Received(ByteView body) : m_valid(Inspect(body) == BodyFault::None) {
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
    T m_message{};
    ByteView m_rest;
    bool m_valid;
};
