#pragma once
// How a divider places fewer units than buckets.

#include <cstdint>

namespace quarnis {

enum class ShortageDistribution : std::int32_t {
    Random = 0,
    FlatRandom = 1,
    FillFromLeft = 2,
    FillFromRight = 3,
    Equidistant = 4
};

} // namespace quarnis
