#pragma once
// A node position in whole thousandths of a world unit, so that graph sums are exact.

#include <cstdint>

namespace platform::pathfinding {

struct Int3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    static constexpr float Precision = 1000.0f;
    friend constexpr bool operator==(Int3, Int3) = default;
};

} // namespace platform::pathfinding
