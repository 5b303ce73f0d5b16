#pragma once

// Turns state into engine values and back. Supported: numbers, enums, strings, packed wire records, standard containers
// of supported things, and structs that list their members:
//
//     void fields(auto& field) { field("sold", sold); field("refreshedAt", refreshedAt); }
//
// A member that the stored form lacks keeps its default, so members can be added without a migration.

#include <algorithm>
#include <any>
#include <cstdlib>
#include <optional>
#include <span>

#include "Core/Value.h"

namespace sandbox {

using engine::Value;

std::string toJson(const Value& value);
// Comments and trailing commas are allowed. Throws, naming `source`, when the text does not parse.
Value parseJson(std::string_view text, const std::string& source);

std::string toHex(std::span<const std::byte> bytes);
void fromHex(std::string_view hex, std::span<std::byte> bytes);

namespace detail {
struct AnyField {
    void operator()(const char*, auto&) const {}
};
template <class T>
concept HasFields = requires(T state, AnyField field) {
    state.fields(field);
};
template <class T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Container = requires {
    typename T::value_type;
};
}  // namespace detail

template <class T>
Value toValue(const T& state) {
    if constexpr (detail::Whole<T>) {
        return std::to_string(static_cast<int64_t>(state));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return state;
    } else if constexpr (detail::HasFields<T>) {
        Value::Dictionary members;
        auto field = [&](const char* name, const auto& member) { members[name] = toValue(member); };
        const_cast<T&>(state).fields(field);
        return members;
    } else if constexpr (detail::Map<T>) {
        Value::Dictionary members;
        for (const auto& [key, member] : state) members[toValue(key).text()] = toValue(member);
        return members;
    } else if constexpr (detail::Container<T>) {
        Value::Array elements;
        for (const auto& element : state) elements.push_back(toValue(element));
        return elements;
    } else {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) == 1, "give this type a fields() member");
        return toHex(std::as_bytes(std::span(&state, 1)));
    }
}

template <class T>
void loadValue(const Value& value, T& state);

template <class T>
T fromValue(const Value& value) {
    T state{};
    loadValue(value, state);
    return state;
}

template <class T>
void loadValue(const Value& value, T& state) {
    if constexpr (detail::Whole<T>) {
        state = static_cast<T>(std::strtoll(value.text().c_str(), nullptr, 10));
    } else if constexpr (std::is_same_v<T, std::string>) {
        state = value.text();
    } else if constexpr (detail::HasFields<T>) {
        auto field = [&](const char* name, auto& member) {
            if (value.dictionary().contains(name)) loadValue(value[name], member);
        };
        state.fields(field);
    } else if constexpr (detail::Map<T>) {
        state.clear();
        for (const auto& [key, member] : value.dictionary())
            loadValue(member, state[fromValue<typename T::key_type>(key)]);
    } else if constexpr (requires { state.clear(); }) {
        state.clear();
        for (const Value& element : value.array())
            state.insert(state.end(), fromValue<typename T::value_type>(element));
    } else if constexpr (detail::Container<T>) {
        // A fixed array may also be written sparsely, as {"index": element}.
        for (size_t i = 0; i < std::min(state.size(), value.array().size()); ++i) loadValue(value.array()[i], state[i]);
        for (const auto& [index, element] : value.dictionary()) loadValue(element, state.at(fromValue<size_t>(index)));
    } else {
        fromHex(value.text(), std::as_writable_bytes(std::span(&state, 1)));
    }
}

// The state that features keep for themselves: one struct of each type, stored under its `kName`.
class FeatureStates {
public:
    template <class T>
    T& get() {
        Slot& slot = m_slots[T::kName];
        if (!slot.state.has_value()) {
            slot.state = fromValue<T>(slot.stored);
            slot.save = [](const std::any& state) { return toValue(std::any_cast<const T&>(state)); };
        }
        return std::any_cast<T&>(slot.state);
    }

    void load(const Value& stored);
    Value save() const;

private:
    struct Slot {
        Value stored;  // until the feature first asks for it
        std::any state;
        Value (*save)(const std::any&) = nullptr;
    };

    std::map<std::string, Slot> m_slots;
};

}  // namespace sandbox
