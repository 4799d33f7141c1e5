#pragma once
// What a projectile ended on, as flags; `All` leaves out `Unknown`.

#include <cstdint>

namespace quarnis {

enum class ProjectileTargetType : std::int32_t {
    Unknown = 1,
    Wall = 2,
    Damageable = 4,
    Floor = 8,
    All = 14,
};

constexpr ProjectileTargetType operator|(ProjectileTargetType a, ProjectileTargetType b) {
    return static_cast<ProjectileTargetType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Whether every bit of `type` is set in `mask`.
constexpr bool Contains(ProjectileTargetType mask, ProjectileTargetType type) {
    const auto t = static_cast<std::int32_t>(type);
    return (static_cast<std::int32_t>(mask) & t) == t;
}

} // namespace quarnis
