#pragma once
// The hit pool an effect goes back to: "PlayerHits" for the player character's shots, "EnemyHits" for
// everyone else's.

#include <string>

namespace engine {
class Component;
}

namespace platform::spawnpool {
class SpawnPool;
}

namespace quarnis {

const std::string& HitPoolName(bool isPlayer);
// Null when that pool does not exist.
platform::spawnpool::SpawnPool* HitPool(bool isPlayer);
// Asks the hit pool to take the effect's object back after `seconds`; without that pool a warning
// names it and the object stays out.
void ReturnToHitPool(engine::Component& effect, bool isPlayer, float seconds);

} // namespace quarnis
