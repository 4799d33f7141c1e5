#pragma once
// What the run's pool preparation reads of the run service: the projectile templates the run's pools
// are filled with. The run service (runs/run/GameLevelManager) registers itself under this type too.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class GameLevelManagerRecord {
public:
    virtual ~GameLevelManagerRecord() = default;

    // Carries an AProjectile: the player character's projectile.
    engine::Ref<engine::SceneObject> defaultPlayerProjectile;
    // For ranged enemy weapons without a usable projectile.
    engine::Ref<engine::SceneObject> defaultEnemyProjectile;
};

} // namespace quarnis
