#pragma once
// The vectors of a set of direction flags, in ascending bit order. Diagonals are plain sums (length
// the square root of 2): callers only take their direction.

#include "combat/attack/WeaponDirections.h"

#include "engine/math/Vector3.h"

#include <vector>

namespace quarnis::WeaponDirectionExtensions {

std::vector<engine::Vector3> GetDirectionVectors(WeaponDirections directions);
std::vector<engine::Vector3> GetDirectionVectors(BHWeaponDirections directions);

} // namespace quarnis::WeaponDirectionExtensions
