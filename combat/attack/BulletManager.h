#pragma once
// The bullet manager of one shooting unit: it spawns the unit's projectiles and hit effects from the
// pools of the unit's side ("PlayerProjectiles" and "PlayerHits" for an owner tagged "Player", the
// enemy pools for any other), keeps its live projectiles in spawn order, and runs the hit chain of
// each contact: its default modifier, the unit's modifiers in list order, then the damage formula. A
// manager is free (no owner) or bound; the run service binds free ones again.

#include "combat/attack/BaseBulletModifier.h"
#include "combat/attack/HitModifier.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class SceneObject;
class Transform;
} // namespace engine

namespace quarnis {

class AProjectile;
class Unit;

class BulletManager : public engine::ScriptBehaviour {
public:
    using Modifiers = std::vector<std::shared_ptr<HitModifier>>;

    BulletManager() { _activeProjectiles.reserve(64); }

    Unit* Owner() const;
    bool HasOwner() const;
    engine::SceneObject* ProjectileTemplate() const { return _projectileTemplate.Get(); }
    void SetProjectileTemplate(engine::SceneObject* value) { _projectileTemplate = value; }
    const std::string& ProjectilePoolName() const { return *_projPoolName; }
    const std::string& HitPoolName() const { return *_hitPoolName; }
    const Modifiers& HitModifiers() const { return _hitModifiers; }

    // Binds the manager to the owner (null is std::invalid_argument) with those modifiers.
    void Initialize(Unit* owner, const Modifiers* modifiers);
    // With a list, the modifiers become its entries in order; without one they stay.
    void SetModifiers(const Modifiers* list);
    engine::LayerMask GetModifiersLayerMask() const;
    template <class T>
    bool HasHitModifier() const {
        for (const std::shared_ptr<HitModifier>& modifier : _hitModifiers)
            if (dynamic_cast<const T*>(modifier.get()) != nullptr) return true;
        return false;
    }
    // The copies handed out and not yet back; a copy destroyed on the way no longer counts.
    bool AnyProjectilesActive() const;
    std::size_t ActiveProjectileCount() const;

    // A copy of the template from the projectile pool, recorded as active; null without that pool.
    engine::Transform* SpawnProjectile(engine::SceneObject* projectileTemplate, engine::Vector3 position,
                                       engine::Quaternion rotation);
    // A copy of the template from the hit pool (not recorded); null without that pool.
    engine::Transform* SpawnParticleHit(engine::SceneObject* hitTemplate, engine::Vector3 position,
                                        engine::Quaternion rotation);
    // Kills the projectile's tweens, forgets it, ends its flush subscription and takes it back.
    void DestroyBullet(AProjectile& projectile);
    // Every flush-subscribed projectile of every manager ends.
    void DestroyBullets();
    // Ends the flush-subscribed projectiles and frees the manager.
    void Flush();
    // The hit chain of one contact; the listener of ProjectileOnHit.
    void OnHit(AProjectile* projectile, engine::Collider2D* collision);

    base::signals::Signal<AProjectile*, engine::Collider2D*> ProjectileOnHit;

    // Editor data: the default modifiers of the player character's manager and of every other.
    BaseBulletModifier playerBulletModifier;
    BaseBulletModifier enemyBulletModifier;

    template <class V>
    void Fields(V& v) {
        v("playerBulletModifier", playerBulletModifier);
        v("enemyBulletModifier", enemyBulletModifier);
    }

private:
    engine::Ref<Unit> _owner;
    BaseBulletModifier* _defaultHitModifier = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> _activeProjectiles;
    const std::string* _projPoolName = &EmptyName;
    const std::string* _hitPoolName = &EmptyName;
    engine::Ref<engine::SceneObject> _projectileTemplate;
    Modifiers _hitModifiers;

    static inline const std::string EmptyName;
};

} // namespace quarnis
