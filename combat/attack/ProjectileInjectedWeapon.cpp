/*
 * Chains two weapons through signals: a spawn on the first weapon adds a listener to that
 * projectile, and the projectile's end makes the second weapon attack from there. Listening starts
 * in Awake and stops in OnDestroy.
 */
#include "combat/attack/ProjectileInjectedWeapon.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/attack/Weapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace quarnis {

namespace {
using SpawnedCallback = base::signals::Signal<AProjectile*>::Callback;
using EndedCallback = base::signals::Signal<ProjectileTarget>::Callback;
} // namespace

void ProjectileInjectedWeapon::Awake() {
    if (RangedWeapon* weapon = projectileShootingWeapon.Get()) {
        weapon->ProjectileSpawned.AddListener(
            SpawnedCallback::Bind(this, &ProjectileInjectedWeapon::OnProjectileSpawned));
        // Remembered separately so that OnDestroy leaves the weapon actually listened to, even if
        // the public field has been changed since.
        _listened = weapon;
    }
}

void ProjectileInjectedWeapon::OnDestroy() {
    if (RangedWeapon* weapon = _listened.Get())
        weapon->ProjectileSpawned.RemoveListener(
            SpawnedCallback::Bind(this, &ProjectileInjectedWeapon::OnProjectileSpawned));
    _listened = {};
}

void ProjectileInjectedWeapon::OnProjectileSpawned(AProjectile* projectile) {
    if (projectile == nullptr) return;
    // The projectile drops its listeners at its next reset, so each flight is heard once.
    const engine::Ref<ProjectileInjectedWeapon> self(this);
    // The lambda holds references, not bare pointers, and checks both when called, since this
    // component may be gone before the projectile ends.
    const engine::Ref<AProjectile> watched(projectile);
    projectile->Destroyed.AddListener(EndedCallback::FromLambda([self, watched](ProjectileTarget target) {
        ProjectileInjectedWeapon* injected = self.Get();
        AProjectile* p = watched.Get();
        if (injected != nullptr && p != nullptr) injected->OnProjectileEnded(*p, target.TargetType);
    }));
}

void ProjectileInjectedWeapon::OnProjectileEnded(AProjectile& projectile, ProjectileTargetType type) {
    // With the default mask of 14, Wall (2) passes, but Unknown (1) does not, as 14 & 1 is 0.
    if (!Contains(hitTypeToSpawn, type)) return;
    Weapon* weapon = attachedWeapon.Get();
    if (weapon == nullptr) return;
    engine::SceneObject* v = projectile.visual.Get();
    // The root has to move before the attack, which starts from it.
    weapon->OverrideAttackRoot(v != nullptr ? v->GetTransform() : projectile.GetTransform());
    weapon->Attack();
}

} // namespace quarnis
