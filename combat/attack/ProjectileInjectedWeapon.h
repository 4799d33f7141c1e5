#pragma once
// Fires a second weapon where the projectiles of a ranged weapon end: for every projectile it spawns,
// a reported end whose type lies wholly in hitTypeToSpawn moves the attached weapon's attack root to
// the projectile's visual and makes it attack straight ahead.

#include "combat/attack/ProjectileTargetType.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AProjectile;
class RangedWeapon;
class Weapon;

class ProjectileInjectedWeapon : public engine::ScriptBehaviour {
public:
    engine::Ref<RangedWeapon> projectileShootingWeapon;
    engine::Ref<Weapon> attachedWeapon;
    ProjectileTargetType hitTypeToSpawn = ProjectileTargetType::All;

    template <class V>
    void Fields(V& v) {
        v("projectileShootingWeapon", projectileShootingWeapon);
        v("attachedWeapon", attachedWeapon);
        v("hitTypeToSpawn", hitTypeToSpawn);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnProjectileSpawned(AProjectile* projectile);
    void OnProjectileEnded(AProjectile& projectile, ProjectileTargetType type);

    engine::Ref<RangedWeapon> _listened;
};

} // namespace quarnis
