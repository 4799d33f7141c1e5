#pragma once
// List helpers of the visual effects framework.

#include "engine/core/Random.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace quarnis::Lumetra {

struct ListExtensions {
    // A new list of the same elements ordered by a random key drawn for each from a fresh generator;
    // the given list is left as it is. The fresh generator is seeded from the engine's global one, not
    // the clock, so a run (and a test) with a fixed seed shuffles the same way every time.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::mt19937 random(
            static_cast<std::mt19937::result_type>(engine::Random::Range(0, std::numeric_limits<int>::max())));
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
