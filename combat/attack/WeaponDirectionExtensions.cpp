/*
 * Turns a set of direction flags into unscaled 2D vectors by testing each table entry's bit. The
 * behaviour-tree enum goes through the same loop.
 */
#include "combat/attack/WeaponDirectionExtensions.h"

#include <array>
#include <cstdint>

namespace quarnis::WeaponDirectionExtensions {

namespace {

// Bit i of the flags stands for entry i.
constexpr std::array<engine::Vector3, 8> kVectors{{
    {0.0f, 1.0f, 0.0f},
    {0.0f, -1.0f, 0.0f},
    {-1.0f, 0.0f, 0.0f},
    {1.0f, 0.0f, 0.0f},
    {-1.0f, 1.0f, 0.0f},
    {1.0f, 1.0f, 0.0f},
    {-1.0f, -1.0f, 0.0f},
    {1.0f, -1.0f, 0.0f},
}};

} // namespace

std::vector<engine::Vector3> GetDirectionVectors(WeaponDirections directions) {
    const auto bits = static_cast<std::uint32_t>(directions);
    std::vector<engine::Vector3> out;
    // Right and ForwardLeft together are 8 + 16 = 24, so entries 3 and 4 match; no flags give an
    // empty list.
    for (std::size_t i = 0; i < kVectors.size(); ++i)
        if ((bits & (1u << i)) != 0) out.push_back(kVectors[i]);
    return out;
}

// The cast holds only while both enums keep equal values for the single flags.
std::vector<engine::Vector3> GetDirectionVectors(BHWeaponDirections directions) {
    return GetDirectionVectors(static_cast<WeaponDirections>(directions));
}

} // namespace quarnis::WeaponDirectionExtensions
