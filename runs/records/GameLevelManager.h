#pragma once
// The run service; here, the projectile templates the run's pools are filled with.

#include "core/services/AService.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class GameLevelManager : public AService<GameLevelManager> {
public:
    // Carries an AProjectile: the player character's projectile.
    engine::Ref<engine::SceneObject> defaultPlayerProjectile;
    // For ranged enemy weapons without a usable projectile.
    engine::Ref<engine::SceneObject> defaultEnemyProjectile;

    template <class V>
    void Fields(V& v) {
        v("defaultPlayerProjectile", defaultPlayerProjectile);
        v("defaultEnemyProjectile", defaultEnemyProjectile);
    }
};

} // namespace quarnis
