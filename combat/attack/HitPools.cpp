/*
 * Chooses between two named pools by the player flag and hands finished hit effects back to the
 * chosen one.
 */
#include "combat/attack/HitPools.h"

#include "combat/records/Pools.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/spawnpool/SpawnPools.h"

namespace quarnis {

const std::string& HitPoolName(bool isPlayer) { return isPlayer ? Pools::PlayerHitsPoolID : Pools::EnemyHitsPoolID; }

platform::spawnpool::SpawnPool* HitPool(bool isPlayer) {
    // Looked up by name on each call; no pool pointer is kept here between calls.
    return platform::spawnpool::SpawnPools::Get(HitPoolName(isPlayer));
}

void ReturnToHitPool(engine::Component& effect, bool isPlayer, float seconds) {
    platform::spawnpool::SpawnPool* pool = HitPool(isPlayer);
    if (!pool) {
        engine::Log::Warning("There is no pool named '" + HitPoolName(isPlayer) + "' to take the hit effect '" +
                                 effect.GetSceneObject()->Name() + "' back",
                             &effect);
        return;
    }
    // The pool gets the delay along with the transform, so nothing waits here.
    pool->Despawn(effect.GetTransform(), seconds);
}

} // namespace quarnis
