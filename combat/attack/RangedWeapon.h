#pragma once
// A weapon that fires projectiles of one template through the bullet manager the run service binds
// to its owner: one shot at the aimed point per attack. Every projectile gets its own copy of the
// weapon's attack, so that one shot's boosts or reductions never reach the weapon's later shots.

#include "combat/attack/HitModifier.h"
#include "combat/attack/Weapon.h"
#include "combat/records/RangedWeaponRecord.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace quarnis {

class AProjectile;
class BulletManager;

class RangedWeapon : public Weapon, public RangedWeaponRecord {
public:
    quarnis::BulletManager* BulletManager() const;
    engine::SceneObject* Projectile() const { return baseProjectile.Get(); }
    const ProjectilePoolSetup& ProjectilesPrepareSetup() const { return projectilesPrepareSetup; }

    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;
    // Spawns the template (the base projectile when none) at the target with the rotation and records
    // the start point on it.
    virtual AProjectile* TopDownShoot(engine::Vector3 start, engine::Quaternion rotation, engine::Vector3 target,
                                      engine::SceneObject* projectileTemplate = nullptr);
    // Plays the muzzle, spawns through the bullet manager and sets the projectile up; null when
    // nothing was spawned or the copy carries no projectile.
    AProjectile* SpawnProjectile(engine::Vector3 position, engine::Quaternion rotation,
                                 engine::SceneObject* projectileTemplate);

    // Raised for every projectile spawned.
    base::signals::Signal<AProjectile*> ProjectileSpawned;

    // Designer fields.
    engine::Ref<engine::SceneObject> projectileMuzzle;
    bool createNewMuzzle = false;
    bool waitForBulletsDestroyed = false;
    bool overrideProjectileSpeed = false;
    bool limitMaxDistance = false;
    float maxTargetDistance = 10.0f;
    float projectileSpeed = 1.0f;
    std::vector<std::shared_ptr<HitModifier>> HitModifiers;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("baseProjectile", baseProjectile);
        v("projectileMuzzle", projectileMuzzle);
        v("createNewMuzzle", createNewMuzzle);
        v("waitForBulletsDestroyed", waitForBulletsDestroyed);
        v("overrideProjectileSpeed", overrideProjectileSpeed);
        v("limitMaxDistance", limitMaxDistance);
        v("maxTargetDistance", maxTargetDistance);
        v("projectileSpeed", projectileSpeed);
        v("projectilesPrepareSetup", projectilesPrepareSetup);
        v("HitModifiers", HitModifiers);
    }

protected:
    void Awake() override;

    // Starts an attack routine and keeps its handle while it runs.
    void StartAttackRoutine(engine::Routine routine);
    // With waitForBulletsDestroyed, whether a projectile of the manager is still flying.
    bool StillWaitingForBullets() const;
    // The attack routine's end.
    void EndAttack();
    // The aim from the origin at the target: a turn about the view axis, from the up axis, by the signed
    // angle of the target seen from the origin in the plane.
    static engine::Quaternion AimAt(engine::Vector3 origin, engine::Vector3 target);
    // When the weapon is created: asks the run for a bullet manager bound to the owner with the
    // weapon's modifiers and gives it the projectile template.
    virtual void SetupOwnBulletManager();
    void SetBulletManager(quarnis::BulletManager* manager);
    // The last set-up of each spawned projectile, after it got its copy of the attack.
    virtual void PrepareProjectile(AProjectile&) {}

private:
    engine::Routine Shoot(engine::Vector3 origin, engine::Quaternion rotation, engine::Ref<engine::SceneObject> tmpl);
    void SpawnProjectileMuzzle();

    engine::Ref<quarnis::BulletManager> _bulletManager;
    engine::Ref<engine::ParticleSystem> _muzzleParticles;
};

} // namespace quarnis
