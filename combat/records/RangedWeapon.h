#pragma once
// A weapon that fires projectiles of one template.

#include "combat/records/ProjectilePoolSetup.h"
#include "combat/records/Weapon.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class RangedWeapon : public Weapon {
public:
    ProjectilePoolSetup projectilesPrepareSetup;
    // The template of the projectiles it fires.
    engine::Ref<engine::SceneObject> baseProjectile;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("projectilesPrepareSetup", projectilesPrepareSetup);
        v("baseProjectile", baseProjectile);
    }
};

} // namespace quarnis
