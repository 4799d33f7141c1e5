#pragma once
// How a divider spreads more units than buckets.

#include <cstdint>

namespace quarnis {

enum class AbundanceDistribution : std::int32_t { Linear = 0, Random = 1, LinearWithRandom = 2 };

} // namespace quarnis
