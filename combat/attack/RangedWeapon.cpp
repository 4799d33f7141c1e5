/*
 * Turns an attack order into projectiles: Attack works out the aim and starts Shoot as a routine,
 * Shoot calls SpawnProjectile, and the weapon counts as attacking until EndAttack. Projectiles
 * come from the bullet manager bound in Awake; without one, SpawnProjectile returns null. Derived
 * weapons can pass a routine of their own to StartAttackRoutine and reuse the spawning and the
 * ending.
 */
#include "combat/attack/RangedWeapon.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/BulletManager.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/RotationImunizer.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

quarnis::BulletManager* RangedWeapon::BulletManager() const { return _bulletManager.Get(); }

void RangedWeapon::SetBulletManager(quarnis::BulletManager* manager) { _bulletManager = manager; }

// Without a level service or an owner the reference stays as it was, and the template then goes to
// the manager already set, if there is one.
void RangedWeapon::SetupOwnBulletManager() {
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        if (Unit* owner = Owner()) _bulletManager = level->CreateUnitBulletManager(owner, &HitModifiers);
    if (quarnis::BulletManager* manager = _bulletManager.Get()) manager->SetProjectileTemplate(baseProjectile.Get());
}

void RangedWeapon::Awake() {
    Weapon::Awake();
    SetupOwnBulletManager();
    if (!_bulletManager) {
        engine::Log::Warning("[RangedWeapon] '" + GetSceneObject()->Name() +
                                 "' got no bullet manager from the run; it fires nothing",
                             this);
    }
    // A single muzzle is attached once here and replayed for each shot. With createNewMuzzle the
    // object only serves as a template that SpawnProjectileMuzzle copies.
    if (engine::SceneObject* muzzle = projectileMuzzle.Get(); muzzle != nullptr && !createNewMuzzle) {
        muzzle->GetTransform()->SetParent(AttackRoot(), false);
        _muzzleParticles = muzzle->GetComponentInChildren<engine::ParticleSystem>(true);
    }
}

void RangedWeapon::Attack(engine::Vector3 target) {
    Weapon::Attack(target);
    // Must come before the routine starts: Shoot can run to its end inside StartRoutine, and the
    // flag that EndAttack clears would otherwise be set again for good.
    SetIsAttacking(true);
    const engine::Vector3 origin = AttackRootFloorPosition();
    // With maxTargetDistance 10 and a target 25 away, the stored point lies 10 along this
    // direction from the weapon's own position.
    const engine::Vector3 toTarget = target - origin;
    const engine::Quaternion aim = AimAt(origin, target);
    // The aim stays on the target; only the stored point is pulled in.
    if (limitMaxDistance && toTarget.Magnitude() > maxTargetDistance)
        SetTarget(GetTransform()->Position() + toTarget.Normalized() * maxTargetDistance);
    StartAttackRoutine(Shoot(origin, aim, baseProjectile));
}

engine::Quaternion RangedWeapon::AimAt(engine::Vector3 origin, engine::Vector3 target) {
    const engine::Vector3 toTarget = target - origin;
    // The z difference is dropped. A target straight to the right, (1, 0), gives -90, and that
    // turn about z brings the up axis onto it.
    const float angle = engine::Vector2::SignedAngle(engine::Vector2::Up(), engine::Vector2(toTarget.x, toTarget.y));
    return engine::Quaternion::Euler(0.0f, 0.0f, angle);
}

void RangedWeapon::StartAttackRoutine(engine::Routine routine) {
    // One attack routine runs at a time. The stopped one doesn't reach its EndAttack, so the
    // attacking flag now belongs to the new routine.
    if (_attackCtr) StopRoutine(_attackCtr);
    _attackCtr = {};
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that ended at once has already cleared the attack.
    if (IsAttacking()) _attackCtr = handle;
}

bool RangedWeapon::StillWaitingForBullets() const {
    const quarnis::BulletManager* manager = _bulletManager.Get();
    return waitForBulletsDestroyed && manager != nullptr && manager->AnyProjectilesActive();
}

// Every attack routine has to finish with this call, because StartAttackRoutine reads the flag to
// tell whether the routine is still running and its handle worth keeping.
void RangedWeapon::EndAttack() {
    SetIsAttacking(false);
    _attackCtr = {};
}

engine::Routine RangedWeapon::Shoot(engine::Vector3 origin, engine::Quaternion rotation,
                                    engine::Ref<engine::SceneObject> tmpl) {
    SpawnProjectile(origin, rotation, tmpl.Get());
    while (StillWaitingForBullets()) co_await engine::NextFrame{};
    EndAttack();
}

AProjectile* RangedWeapon::TopDownShoot(engine::Vector3 start, engine::Quaternion rotation, engine::Vector3 target,
                                        engine::SceneObject* projectileTemplate) {
    AProjectile* projectile =
        SpawnProjectile(target, rotation, projectileTemplate != nullptr ? projectileTemplate : baseProjectile.Get());
    // Recorded after SpawnProjectile has returned, so PrepareProjectile and the ProjectileSpawned
    // listeners run before the start point is set.
    if (projectile != nullptr) projectile->SetSpawnPosition(start);
    return projectile;
}

void RangedWeapon::SpawnProjectileMuzzle() {
    engine::SceneObject* muzzle = projectileMuzzle.Get();
    if (muzzle == nullptr) return;
    if (createNewMuzzle) {
        engine::SceneObject* copy = engine::Instantiate(muzzle, AttackRoot(), false);
        copy->AddComponent<RotationImunizer>();
        // Each shot adds another copy, and the reference moves on to the newest one, so the
        // restart below leaves older copies alone.
        _muzzleParticles = copy->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (engine::ParticleSystem* particles = _muzzleParticles.Get()) {
        // Stopped first so that an effect still playing from the previous shot starts over.
        if (particles->IsPlaying()) particles->Stop();
        particles->Play();
    }
}

AProjectile* RangedWeapon::SpawnProjectile(engine::Vector3 position, engine::Quaternion rotation,
                                           engine::SceneObject* projectileTemplate) {
    // Comes before the checks, so the muzzle plays even when no projectile can be spawned.
    SpawnProjectileMuzzle();
    quarnis::BulletManager* manager = _bulletManager.Get();
    if (manager == nullptr) return nullptr;
    engine::Transform* spawned = manager->SpawnProjectile(projectileTemplate, position, rotation);
    if (spawned == nullptr) return nullptr;
    auto* projectile = spawned->GetSceneObject()->GetComponent<AProjectile>();
    if (projectile == nullptr) return nullptr;
    // Its own copy of the attack: a shared one would let one shot's hits change every later shot.
    const quarnis::AttackInfo copy = AttackInfo();
    projectile->Initialize(this, manager, copy);
    // The order matters: the attack copy is in place before this hook runs, the speed override
    // then wins over a speed set in the hook, and listeners receive the projectile fully set up.
    PrepareProjectile(*projectile);
    if (overrideProjectileSpeed) projectile->SetSpeed(projectileSpeed);
    ProjectileSpawned.Dispatch(projectile);
    return projectile;
}

} // namespace quarnis
