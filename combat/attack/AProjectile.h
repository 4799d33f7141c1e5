#pragma once
// The base of every pooled shot. A weapon spawns it through its bullet manager and initialises it;
// the projectile resets itself, arms its collider after two frame ends (and colliderDelay), flies by
// its kind, and on contact runs the hit pipeline: it reports the contact to its bullet manager (the
// default modifier, the unit's modifiers in order, then the damage formula), then shakes the camera,
// spawns its hit effect and begins its destruction unless a modifier or a dodge kept it flying. The
// destruction lets awaited particles and trails finish (at most 2 s) before the object goes back to
// its pool. The per-flight waits are counters checked every frame, so a flight allocates nothing.

#include "combat/attack/ProjectileTarget.h"
#include "combat/records/AttackInfo.h"
#include "combat/records/ProjectileRecord.h"

#include "base/signals/Signal.h"
#include "engine/core/EndOfFrameHandlers.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/CameraShakePreset.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Component;
class ParticleSystem;
class Rigidbody2D;
class TrailRenderer;
} // namespace engine

namespace quarnis {

class ACollider2DEvents;
class BulletManager;
class IDamageble;
class Weapon;

class AProjectile : public ProjectileRecord {
public:
    static constexpr float PlayerHeight = 1.7f;
    static constexpr float Rotation = 30.0f;
    static constexpr float CheckColliderInitDistance = 0.1f;
    static constexpr float MaxDestroyWaitTime = 2.0f;

    // Set-up for a new flight: the projectile keeps its own copy of the attack, so that what one shot's
    // hits change (boosts, pierce reductions) never reaches the weapon or another shot.
    void Initialize(quarnis::Weapon* source, BulletManager* manager);
    void Initialize(quarnis::Weapon* source, BulletManager* manager, const quarnis::AttackInfo& attackInfo);
    // Set-up of a projectile split off another: the other's weapon, manager and contact state, and the
    // other's very attack record, so that what a hit changes on one shot holds for both.
    void Initialize(const AProjectile& projectile);

    // Virtual slots, in order.
    virtual bool DisableColliderInit() const { return false; }
    virtual engine::Vector3 SpawnPosition() const { return _spawnPosition; }
    virtual void SetSpawnPosition(engine::Vector3 position) { _spawnPosition = position; }
    virtual void SetDefaults();
    virtual void PrepareDestroy();
    virtual void OnHit(engine::Collider2D* collision);

    // DamageMultiplier × (1 − modifier).
    void ModifyDamage(float modifier);
    void SpawnHitParticle(bool wallHit, bool calculateRotation);
    void UpdateVisualPosition();
    void ClearTrails();
    void TryExplodeWithRandomDelay();
    // Subscribes this flight to the global flush (once, however often asked); unsubscribing ends it.
    void RegisterFlushEvent();
    void UnregisterFlushEvent();
    bool FlushSubscribed() const { return _flushSubscribed; }
    // Hands the projectile to its bullet manager's DestroyBullet.
    void FlushBullet();

    quarnis::AttackInfo& AttackInfo() { return *_attackInfo; }
    const quarnis::AttackInfo& AttackInfo() const { return *_attackInfo; }
    quarnis::Weapon* Weapon() const;
    quarnis::BulletManager* BulletManager() const;
    engine::Collider2D* Collider() const;
    engine::SceneObject* HitParticle() const { return hitParticles.Get(); }
    engine::SceneObject* WallHitParticle() const { return wallHitParticle.Get(); }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    engine::LayerMask CollisionMask() const { return collisionMask; }
    bool IsBeingDestroyed() const { return alreadyPreDestroyed; }
    bool DamagableTargetAlreadyHit() const { return damagableTargetAlreadyHit; }
    float DestroyWaitTime() const { return _destroyWaitTime; }

    // The state of one flight (reset by SetDefaults).
    float PerspectiveHeightOffset = 0.0f;
    bool AlreadyHit = false;
    bool ShouldSpawnHitParticles = true;
    bool ShouldDestroy = true;
    int UnitPierceCounter = 0;
    bool SplitToRicochet = false;
    bool ShouldPierce = true;
    // Compared only, never followed: the target this projectile split off from.
    IDamageble* UnitSplitBullet = nullptr;
    int UnitReflectionCounter = 0;
    std::vector<IDamageble*> DamagedEnemies;
    IDamageble* LastDamagedObj = nullptr;
    bool ShouldRicochet = true;
    int ObstacleReflectionCounter = 0;
    base::signals::Signal<ProjectileTarget> Destroyed;
    base::signals::Signal<> Spawned;

    // Designer fields.
    engine::LayerMask defaultCollisionMask;
    float speed = 15.0f;
    engine::Ref<engine::Rigidbody2D> mRigidBody;
    bool disableCollider = false;
    engine::Ref<ACollider2DEvents> externalCollider;
    engine::Ref<engine::SceneObject> visual;
    engine::Ref<engine::SceneObject> shadow;
    std::vector<engine::Ref<engine::ParticleSystem>> awaitedParticleSystems;
    float colliderDelay = 0.0f;
    engine::LayerMask colliderInitIgnoreMask;
    bool shouldShakeCamera = false;
    std::shared_ptr<engine::CameraShakePreset> cameraShakePreset;
    bool useDefaultParticle = false;
    engine::Color particleSpriteColor;
    engine::Color particleSparkleColor;
    float particleSize = 1.0f;
    std::string obstacleHitSound;
    std::vector<engine::Ref<engine::Component>> _callbackRecieversComponents;

    template <class V>
    void Fields(V& v) {
        ProjectileRecord::Fields(v);
        v("defaultCollisionMask", defaultCollisionMask);
        v("speed", speed);
        v("mRigidBody", mRigidBody);
        v("disableCollider", disableCollider);
        v("externalCollider", externalCollider);
        v("visual", visual);
        v("shadow", shadow);
        v("awaitedParticleSystems", awaitedParticleSystems);
        v("colliderDelay", colliderDelay);
        v("colliderInitIgnoreMask", colliderInitIgnoreMask);
        v("shouldShakeCamera", shouldShakeCamera);
        v("cameraShakePreset", cameraShakePreset);
        v("useDefaultParticle", useDefaultParticle);
        v("particleSpriteColor", particleSpriteColor);
        v("particleSparkleColor", particleSparkleColor);
        v("particleSize", particleSize);
        v("obstacleHitSound", obstacleHitSound);
        v("_callbackRecieversComponents", _callbackRecieversComponents);
    }

protected:
    AProjectile() { DamagedEnemies.reserve(8); }

    // The creation step.
    void Awake() override;
    void OnDestroy() override;
    // Deactivation (the return to the pool) ends every wait of the flight, as it ends routines.
    void OnDisable() override;
    void Update() override;

    // What the flight's waits are doing.
    enum class Arming { None, FirstFrameEnd, SecondFrameEnd, Delay };

    engine::LayerMask collisionMask;
    engine::Ref<engine::Collider2D> mCollider;
    engine::Ref<quarnis::BulletManager> manager;
    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderers;
    bool alreadyPreDestroyed = true;
    bool canMove = true;
    bool damagableTargetAlreadyHit = false;
    engine::Vector3 _defaultVisualPos;
    float _destroyWaitTime = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> _nonAwaitedParticleSystems;
    std::vector<engine::Ref<engine::SceneObject>> _nonAwaitedVisuals;

    // Decides which obstacles next to the muzzle the shot may pass and keeps it off its shooter; the
    // kinds that arm their collider themselves run it.
    void ArmingCast();

private:
    // Lets the collider meet again what the last arming ignored: a pooled shot's next flight starts
    // from another muzzle, maybe of another shooter.
    void ForgetIgnoredColliders();
    void GatherVisualAttributes();
    void SetCollisionMask();
    int CastCollider(const engine::Collider2D& collider, engine::Vector2 direction,
                     std::span<engine::RaycastHit2D> hits) const;
    void OnEndOfFrame();
    void SetArming(Arming arming);
    void ReturnToPool();
    void Explode();
    void OnRelayTriggerEnter(engine::Collider2D* other) { OnHit(other); }
    void OnFlushEvent();
    void SetCallbackRecieversDefaults();
    void TellCallbackRecieversPrepareDestroy();

    // Never none; shared only with the projectiles split off this one (and theirs).
    std::shared_ptr<quarnis::AttackInfo> _attackInfo = std::make_shared<quarnis::AttackInfo>();
    engine::Ref<quarnis::Weapon> _weapon;
    engine::Vector3 _spawnPosition;
    engine::Ref<engine::Object> _levelClearedSource;
    engine::EndOfFrameHandlers::Id _endOfFrame = 0;
    Arming _arming = Arming::None;
    std::vector<engine::Ref<engine::Collider2D>> _ignoredColliders;
    float _armAt = 0.0f;
    bool _returning = false;
    float _returnAt = 0.0f;
    bool _exploding = false;
    float _explodeAt = 0.0f;
    bool _subscribedLevelCleared = false;
    bool _flushHandlerAdded = false;
    bool _flushSubscribed = false;
};

} // namespace quarnis
