#pragma once

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/base/random.h"
#include "game/game.h"

namespace game {

template <class List>
bool Contains(const List& list, const typename List::value_type& value) {
    return std::ranges::find(list, value) != list.end();
}

template <class List>
void SwapElements(List& list, size_t indexFrom, size_t indexTo) {
    std::swap(list.at(indexFrom), list.at(indexTo));
}

/// Draws from the game's random stream, so a seed gives the same order on every machine, as std::shuffle would not.
template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) SwapElements(list, i, i + Random::Range(0, count - i));
}

template <class T>
void SetCapacity(std::unordered_set<T>& set, size_t capacity) {
    set.reserve(capacity);
}

template <class T>
std::unordered_set<T> GetHashSet(size_t capacity) {
    std::unordered_set<T> set;
    SetCapacity(set, capacity);
    return set;
}

}  // namespace game
