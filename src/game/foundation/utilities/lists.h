// Reordering lists. Shuffles draw from the game's one random source; for a single element there is `Random.Pick`.
#pragma once

#include <numeric>

#include "game/prelude.h"

namespace game {

// Shuffles in place, and returns the former indexes in their new order.
template <class T>
std::vector<int> ShuffleInt(std::vector<T>& list) {
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    for (int count = int(list.size()); count >= 2; --count) {
        const int drawn = Random.Range(0, count);
        std::swap(list[count - 1], list[drawn]);
        std::swap(order[count - 1], order[drawn]);
    }
    return order;
}

// A shuffled copy.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> list) {
    ShuffleInt(list);
    return list;
}

// Takes a random element out of a list that is not empty; the rest may change their order.
template <class T>
T TakeRandom(std::vector<T>& list) {
    std::swap(Random.Pick(list), list.back());
    T taken = std::move(list.back());
    list.pop_back();
    return taken;
}

// Repeats on another list the shuffle that gave `order`.
template <class T>
void ShuffleWithGivenArray(std::vector<T>& list, const std::vector<int>& order) {
    const std::vector<T> old = list;
    for (size_t i = 0; i < list.size(); ++i) list[i] = old.at(order.at(i));
}

// Sorts a short list by `key(element)`, lowest first; equal ones keep their order.
template <class T, class Key>
void StableSortBy(std::vector<T>& list, Key key) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        std::rotate(std::ranges::upper_bound(list.begin(), next, key(*next), {}, key), next, next + 1);
    }
}

}  // namespace game
