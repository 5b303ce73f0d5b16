// Container lookups that answer null for what is not there.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

template <class Map>
auto* FindByKey(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The value at a position in key order.
template <class Map>
auto* FindByPosition(Map& map, size_t position) {
    return position < map.size() ? &std::next(map.begin(), static_cast<std::ptrdiff_t>(position))->second : nullptr;
}

template <class Sequence>
auto* ElementAt(Sequence& sequence, size_t index) {
    return index < std::size(sequence) ? &sequence[index] : nullptr;
}

template <class Sequence, class Predicate>
auto* FindFirst(Sequence& sequence, Predicate matches) {
    const auto found = std::find_if(std::begin(sequence), std::end(sequence), matches);
    return found == std::end(sequence) ? nullptr : &*found;
}

template <class Sequence, class T>
bool Contains(const Sequence& sequence, const T& value) {
    return std::find(std::begin(sequence), std::end(sequence), value) != std::end(sequence);
}

// What a lookup found, or zero.
template <class T>
T ValueOrZero(const T* found) {
    return found ? *found : T{};
}

// Writes an id into the first slot that holds 0; nothing when every slot is taken.
template <class Slots>
void PutInFreeSlot(Slots& slots, typename Slots::value_type id) {
    if (auto* slot = FindFirst(slots, [](auto held) { return held == 0; })) *slot = id;
}
