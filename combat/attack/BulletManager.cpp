/*
 * Ties one unit's shots to a pair of pools and to a chain of hit modifiers. Initialize picks both
 * by the owner's tag and hooks OnHit to ProjectileOnHit; Flush unhooks it and drops the owner, so
 * the two calls frame one period of use. In between, SpawnProjectile records each copy in
 * _activeProjectiles, and DestroyBullet takes it out and gives it back to the pool. An entry turns
 * null when its object is destroyed elsewhere, so the two counting methods test the entries
 * instead of relying on the list's size.
 */
#include "combat/attack/BulletManager.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/AttackManager.h"
#include "combat/attack/FlushEvent.h"
#include "combat/attack/Weapon.h"
#include "combat/records/Pools.h"
#include "combat/units/IDamageble.h"
#include "combat/units/Unit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

namespace {
using HitListener = base::signals::Signal<AProjectile*, engine::Collider2D*>::Callback;
} // namespace

Unit* BulletManager::Owner() const { return _owner.Get(); }
bool BulletManager::HasOwner() const { return _owner.Get() != nullptr; }

void BulletManager::Initialize(Unit* owner, const Modifiers* modifiers) {
    if (owner == nullptr) throw std::invalid_argument("BulletManager.Initialize: the owner is null");
    _activeProjectiles.clear();
    _hitModifiers.clear();
    _owner = owner;
    const bool player = owner->GetSceneObject()->Tag() == "Player";
    // Only the address of the pool's name is kept, so the strings in Pools must outlive this
    // manager.
    _projPoolName = player ? &Pools::PlayerProjectilesPoolID : &Pools::EnemyProjectilesPoolID;
    _hitPoolName = player ? &Pools::PlayerHitsPoolID : &Pools::EnemyHitsPoolID;
    _defaultHitModifier = nullptr;
    SetModifiers(modifiers);
    _defaultHitModifier = player ? &playerBulletModifier : &enemyBulletModifier;
    ProjectileOnHit.AddListener(HitListener::Bind(this, &BulletManager::OnHit));
}

void BulletManager::SetModifiers(const Modifiers* list) {
    // Initialize has just emptied the list when it calls this, so null there means no unit
    // modifiers, while a later null keeps the current ones.
    if (list == nullptr) return;
    // A copy first: the list given may be this manager's own.
    Modifiers next = *list;
    _hitModifiers = std::move(next);
}

engine::LayerMask BulletManager::GetModifiersLayerMask() const {
    // Until the first Initialize there is no default modifier, and callers get a default-made
    // mask.
    return _defaultHitModifier != nullptr ? _defaultHitModifier->Mask() : engine::LayerMask();
}

engine::Transform* BulletManager::SpawnProjectile(engine::SceneObject* projectileTemplate, engine::Vector3 position,
                                                  engine::Quaternion rotation) {
    if (projectileTemplate == nullptr) return nullptr;
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*_projPoolName);
    if (pool == nullptr) return nullptr;
    engine::Transform* spawned = pool->Spawn(projectileTemplate->GetTransform(), position, rotation);
    // Copies destroyed on the way are forgotten before the list would grow, not at every return: a
    // frame in which hundreds of shots end would walk the whole list for each.
    if (_activeProjectiles.size() == _activeProjectiles.capacity())
        std::erase_if(_activeProjectiles, [](const engine::Ref<engine::SceneObject>& p) { return !p; });
    // Say the capacity is 64, the list is full and 10 entries are dead: the sweep leaves 54 and
    // this copy becomes the 55th without a reallocation. With none dead, the vector grows here.
    _activeProjectiles.emplace_back(spawned->GetSceneObject());
    return spawned;
}

engine::Transform* BulletManager::SpawnParticleHit(engine::SceneObject* hitTemplate, engine::Vector3 position,
                                                   engine::Quaternion rotation) {
    if (hitTemplate == nullptr) return nullptr;
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*_hitPoolName);
    if (pool == nullptr) return nullptr;
    return pool->Spawn(hitTemplate->GetTransform(), position, rotation);
}

void BulletManager::DestroyBullet(AProjectile& projectile) {
    // Tweens go first, so that none is left to move the copy once it is back in the pool.
    platform::tween::Tweens::Kill(&projectile);
    engine::SceneObject* object = projectile.GetSceneObject();
    // The list's order means nothing: the last entry takes the place of the one that ends.
    const auto found = std::find(_activeProjectiles.begin(), _activeProjectiles.end(), object);
    // A projectile that is not in the list is accepted and still goes through the steps below.
    // Ending A in [A, B, C] leaves [C, B]; when the last entry ends it is assigned to itself and
    // popped.
    if (found != _activeProjectiles.end()) {
        *found = _activeProjectiles.back();
        _activeProjectiles.pop_back();
    }
    // The subscription has to end before the copy rests in the pool, or the next flush would reach
    // a shot that is no longer flying.
    projectile.UnregisterFlushEvent();
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*_projPoolName);
    // A copy this pool did not hand out (or one already back) is only switched off.
    if (pool == nullptr || !pool->Despawn(projectile.GetTransform())) object->SetActive(false);
}

bool BulletManager::AnyProjectilesActive() const {
    return std::any_of(_activeProjectiles.begin(), _activeProjectiles.end(),
                       [](const engine::Ref<engine::SceneObject>& p) { return static_cast<bool>(p); });
}

std::size_t BulletManager::ActiveProjectileCount() const {
    return static_cast<std::size_t>(
        std::count_if(_activeProjectiles.begin(), _activeProjectiles.end(),
                      [](const engine::Ref<engine::SceneObject>& p) { return static_cast<bool>(p); }));
}

void BulletManager::DestroyBullets() { FlushEvent::InvokeFlushEvent(); }

void BulletManager::Flush() {
    // The shots end while the owner, the modifiers and the listener are still in place; clearing
    // those first would let the shots end against a half-freed manager.
    FlushEvent::InvokeFlushEvent();
    _hitModifiers.clear();
    ProjectileOnHit.RemoveListener(HitListener::Bind(this, &BulletManager::OnHit));
    _owner = {};
}

void BulletManager::OnHit(AProjectile* projectile, engine::Collider2D* collision) {
    // A copy that has been switched off can still have a contact reported; it must not deal damage
    // again.
    if (projectile == nullptr || !projectile->GetSceneObject()->ActiveInHierarchy()) return;
    if (_defaultHitModifier != nullptr) _defaultHitModifier->ModifyHit(collision, *projectile);
    // By index: a modifier may change the list (an ability switching off).
    for (std::size_t i = 0; i < _hitModifiers.size(); ++i) {
        // The copied pointer keeps the modifier alive through its own call, even if that call
        // takes it out of the list. The size is read again at each pass for the same reason.
        const std::shared_ptr<HitModifier> modifier = _hitModifiers[i];
        if (modifier) modifier->ModifyHit(collision, *projectile);
    }
    // The modifiers above have run even without a collider; only the damage step needs one.
    if (collision == nullptr) return;
    IDamageble* target = collision->GetSceneObject()->GetComponent<IDamageble>();
    if (target == nullptr) return;
    const Weapon* weapon = projectile->Weapon();
    // A projectile without a weapon hits with no attacker. When the target takes no damage, both
    // flags are cleared, which marks the shot to show no hit effect and not to end on this
    // contact.
    if (!AttackManager::DamageTarget(weapon != nullptr ? weapon->Owner() : nullptr, target,
                                     &projectile->AttackInfo())) {
        projectile->ShouldSpawnHitParticles = false;
        projectile->ShouldDestroy = false;
    }
}

} // namespace quarnis
