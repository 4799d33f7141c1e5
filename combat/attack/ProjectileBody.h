#pragma once
// Where the flights put a projectile: its body when it has one (so the physics world follows at
// once), else its transform.

#include "engine/math/Vector3.h"

namespace quarnis {

class AProjectile;

// Puts the projectile at the point's x and y at once; its z stays.
void PlaceProjectile(AProjectile& projectile, engine::Vector3 position);

} // namespace quarnis
