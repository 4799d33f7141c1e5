#pragma once
// The directions a directional volley fires in, as flags; the behaviour-tree form carries the same
// single flags without the combined names. `Space` says whether they turn with the attack root.

#include <cstdint>

namespace quarnis {

enum class WeaponDirections : std::int32_t {
    Forward = 1,
    Backward = 2,
    Left = 4,
    Right = 8,
    ForwardLeft = 16,
    ForwardRight = 32,
    BackwardLeft = 64,
    BackwardRight = 128,
    FourDirectional = 15,
    EightDirectional = 255,
};

enum class BHWeaponDirections : std::int32_t {
    Forward = 1,
    Backward = 2,
    Left = 4,
    Right = 8,
    ForwardLeft = 16,
    ForwardRight = 32,
    BackwardLeft = 64,
    BackwardRight = 128,
};

enum class Space : std::int32_t { Local = 0, World = 1 };

constexpr WeaponDirections operator|(WeaponDirections a, WeaponDirections b) {
    return static_cast<WeaponDirections>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace quarnis
