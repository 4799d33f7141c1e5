#pragma once
// List helpers of the visual effects framework.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace quarnis::Lumetra {

struct ListExtensions {
    // A new list of the same elements in an order drawn from a fresh generator seeded by the clock;
    // the given list is left as it is.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::mt19937 random(
            static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::vector<std::pair<std::mt19937::result_type, std::size_t>> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(random(), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const auto& key : keys) shuffled.push_back(list[key.second]);
        return shuffled;
    }
};

} // namespace quarnis::Lumetra
