#pragma once
// What the run's pool preparation reads of a weapon that fires projectiles of one template. Not a
// component of its own: the combat ranged weapon carries it beside its weapon base, and readers find
// it on a weapon with a cast.

#include "combat/records/ProjectilePoolSetup.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class RangedWeaponRecord {
public:
    virtual ~RangedWeaponRecord() = default;

    ProjectilePoolSetup projectilesPrepareSetup;
    // The template of the projectiles it fires.
    engine::Ref<engine::SceneObject> baseProjectile;

    template <class V>
    void Fields(V& v) {
        v("projectilesPrepareSetup", projectilesPrepareSetup);
        v("baseProjectile", baseProjectile);
    }

protected:
    RangedWeaponRecord() = default;
    RangedWeaponRecord(const RangedWeaponRecord&) = default;
    RangedWeaponRecord& operator=(const RangedWeaponRecord&) = default;
};

} // namespace quarnis
