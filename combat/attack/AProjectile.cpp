/*
 * Runs one reusable shot from launch to return. Initialize resets what the previous flight left
 * and starts arming, in which frame ends and Update take the collider from off to on. OnHit then
 * handles a contact and lets the bullet manager's listeners decide whether the shot goes on.
 * PrepareDestroy ends a flight once, and ReturnToPool hands the instance back, at once or after
 * its effects have faded. Timers are flags with a due time that Update polls; OnDisable clears
 * them, so nothing pending reaches the next flight.
 */
#include "combat/attack/AProjectile.h"

#include "combat/attack/BulletManager.h"
#include "combat/attack/FlushEvent.h"
#include "combat/attack/HitEffect.h"
#include "combat/attack/IProjectileCallbackReciever.h"
#include "combat/attack/PierceModifier.h"
#include "combat/attack/RicochetModifier.h"
#include "combat/attack/SplashHit.h"
#include "combat/attack/Weapon.h"
#include "combat/units/ACollider2DEvents.h"
#include "combat/units/IDamageble.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"

#include "core/services/Services.h"
#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/CameraShake.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quarnis {

namespace {

// The smallest positive float, so a comparison with it asks in effect whether a time is zero.
constexpr float Epsilon = 1.401298e-45f;
// The smallest dot product of the shooter's up axis and a surface normal that still lets the shot
// pass a muzzle obstacle: a surface facing the shooter keeps colliding.
constexpr float FacingShooter = -0.05f;

using FlushHandler = base::signals::Signal<>::Callback;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

} // namespace

quarnis::Weapon* AProjectile::Weapon() const { return _weapon.Get(); }
quarnis::BulletManager* AProjectile::BulletManager() const { return manager.Get(); }
engine::Collider2D* AProjectile::Collider() const { return mCollider.Get(); }

// Serves the whole life of the instance, not one flight: what is gathered and subscribed here is
// used by all later flights, and OnDestroy undoes the subscriptions.
void AProjectile::Awake() {
    GatherVisualAttributes();
    if (!disableCollider) {
        ACollider2DEvents* relay = externalCollider.Get();
        // Without a relay there is no collider; the arming steps then run through without effect.
        mCollider = relay != nullptr ? relay->CastingCollider2D() : nullptr;
        if (engine::Collider2D* collider = mCollider.Get()) {
            collider->SetIsTrigger(true);
            // Off until arming has finished, so that a fresh shot touches nothing before the
            // muzzle has been checked.
            collider->SetEnabled(false);
        }
        if (relay != nullptr)
            relay->TriggerEnter2D.AddListener(
                ACollider2DEvents::TriggerSignal::Callback::Bind(this, &AProjectile::OnRelayTriggerEnter));
    }
    std::vector<engine::TrailRenderer*> trails;
    GetSceneObject()->GetComponentsInChildren(true, trails);
    trailRenderers.clear();
    for (engine::TrailRenderer* trail : trails) {
        trail->SetAutodestruct(false);
        trailRenderers.emplace_back(trail);
    }
    if (engine::SceneObject* v = visual.Get()) _defaultVisualPos = v->GetTransform()->LocalPosition();
    if (IGameLevelManager* level = Service<IGameLevelManager>()) {
        level->LevelCleared().AddListener(
            base::signals::Signal<>::Callback::Bind(this, &AProjectile::TryExplodeWithRandomDelay));
        // Set only if a level service existed here, so that OnDestroy does not remove a listener
        // that was never added.
        _subscribedLevelCleared = true;
    }
    // Room for the four cast hits at most and a few colliders of the owner, so that arming seldom
    // has to allocate.
    _ignoredColliders.reserve(8);
    // One handler for the whole life of the instance; the flight's frame-end waits read it.
    _endOfFrame = engine::EndOfFrameHandlers::Add([this] { OnEndOfFrame(); }, this);
    // An arming set before the handler existed could not put it to sleep or wake it, so the
    // present state is applied again.
    SetArming(_arming);
}

// Change the state through this method, because the handler's sleep has to match it: with _arming
// assigned directly, the handler could sleep through the frame end that the state waits for, and
// the collider would stay off.
void AProjectile::SetArming(Arming arming) {
    _arming = arming;
    // Called only while a frame end has something to do.
    const bool waits = arming == Arming::FirstFrameEnd || arming == Arming::SecondFrameEnd;
    if (_endOfFrame != 0) engine::EndOfFrameHandlers::SetAsleep(_endOfFrame, !waits);
}

void AProjectile::OnDestroy() {
    if (_endOfFrame != 0) engine::EndOfFrameHandlers::Remove(_endOfFrame);
    _endOfFrame = 0;
    // The service is looked up again, since it may have gone before this instance. The same object
    // and method in Bind identify the listener to remove.
    if (_subscribedLevelCleared)
        if (IGameLevelManager* level = Service<IGameLevelManager>())
            level->LevelCleared().RemoveListener(
                base::signals::Signal<>::Callback::Bind(this, &AProjectile::TryExplodeWithRandomDelay));
    if (ACollider2DEvents* relay = externalCollider.Get())
        relay->TriggerEnter2D.RemoveListener(
            ACollider2DEvents::TriggerSignal::Callback::Bind(this, &AProjectile::OnRelayTriggerEnter));
    // _flushHandlerAdded decides here, not _flushSubscribed: the handler stays in the event's list
    // between flights.
    if (_flushHandlerAdded) FlushEvent::RemoveFlushBullets(FlushHandler::Bind(this, &AProjectile::OnFlushEvent));
    _flushHandlerAdded = false;
    _flushSubscribed = false;
}

// Drops what was pending, so that an old arming, return or explosion cannot fire once the object
// is switched on for another flight.
void AProjectile::OnDisable() {
    SetArming(Arming::None);
    _returning = false;
    _exploding = false;
}

void AProjectile::GatherVisualAttributes() {
    // Lost references go first, because the loop below uses the rest without a check.
    std::erase_if(awaitedParticleSystems, [](const engine::Ref<engine::ParticleSystem>& p) { return !p; });
    float particleWait = 0.0f;
    for (const engine::Ref<engine::ParticleSystem>& p : awaitedParticleSystems)
        particleWait = std::max(particleWait, p->Main().startLifetime.ConstantMax());
    _nonAwaitedParticleSystems.clear();
    _nonAwaitedVisuals.clear();
    float trailWait = 0.0f;
    if (engine::SceneObject* v = visual.Get()) {
        const engine::ParticleSystem* own = v->GetComponent<engine::ParticleSystem>();
        std::vector<engine::ParticleSystem*> systems;
        v->GetComponentsInChildren(true, systems);
        for (engine::ParticleSystem* system : systems) {
            // The visual's own system is left out, so PrepareDestroy stops it only if it is listed
            // as awaited.
            if (system == own) continue;
            const bool awaited = std::any_of(awaitedParticleSystems.begin(), awaitedParticleSystems.end(),
                                             [system](const auto& p) { return p.Get() == system; });
            if (!awaited) _nonAwaitedParticleSystems.emplace_back(system);
        }
        std::vector<engine::TrailRenderer*> trails;
        v->GetComponentsInChildren(true, trails);
        for (engine::TrailRenderer* trail : trails) trailWait = std::max(trailWait, trail->GetTime());
        engine::Transform* vt = v->GetTransform();
        for (std::size_t i = 0; i < vt->ChildCount(); ++i) {
            engine::SceneObject* child = vt->GetChild(i)->GetSceneObject();
            // A child that is off now stays out of the list, or SetDefaults would switch it on at
            // each launch. Particle and trail children are left out too, so that hiding the
            // visuals does not cut off their fading.
            if (!child->ActiveSelf()) continue;
            if (child->GetComponent<engine::ParticleSystem>() != nullptr) continue;
            if (child->GetComponent<engine::TrailRenderer>() != nullptr) continue;
            _nonAwaitedVisuals.emplace_back(child);
        }
    }
    // The longer of the two fades, up to the cap: trails of 0.3 s and particles of 0.5 s give 0.5
    // s if the cap allows it. With neither, the wait is 0 and the shot returns at once.
    _destroyWaitTime = std::min(MaxDestroyWaitTime, std::max(trailWait, particleWait));
}

void AProjectile::Initialize(quarnis::Weapon* source, quarnis::BulletManager* bulletManager) {
    // Checked here as well, since source->AttackInfo() is evaluated before the other overload can
    // check.
    if (source == nullptr) throw std::invalid_argument("AProjectile.Initialize: the weapon is null");
    Initialize(source, bulletManager, source->AttackInfo());
}

void AProjectile::Initialize(quarnis::Weapon* source, quarnis::BulletManager* bulletManager,
                             const quarnis::AttackInfo& attackInfo) {
    // Both checks come before the first assignment, so a throw leaves the previous state as it
    // was.
    if (source == nullptr) throw std::invalid_argument("AProjectile.Initialize: the weapon is null");
    if (bulletManager == nullptr) throw std::invalid_argument("AProjectile.Initialize: the bullet manager is null");
    _weapon = source;
    manager = bulletManager;
    // A record still shared with a split is left to it; a record of its own is reused.
    if (_attackInfo.use_count() > 1) {
        _attackInfo = std::make_shared<quarnis::AttackInfo>(attackInfo);
    } else {
        *_attackInfo = attackInfo;
    }
    PerspectiveHeightOffset = source->CurrentAttackRootHeightOffset();
    SetCollisionMask();
    // Reads the camera shake from _weapon and clears SplitToRicochet, so it has to stand after the
    // one assignment and before the other.
    SetDefaults();
    // With pierce active too, the next ricochet splits a copy off instead of turning this one.
    SplitToRicochet =
        bulletManager->HasHitModifier<RicochetModifier>() && bulletManager->HasHitModifier<PierceModifier>();
    RegisterFlushEvent();
}

// Launches a split that shares the damage record instead of copying it; the use_count() test above
// notices that later. SetDefaults has to run before the copying, because it clears the counters
// and lists. UnitPierceCounter and SplitToRicochet are not copied and start at 0 and false.
void AProjectile::Initialize(const AProjectile& projectile) {
    _weapon = projectile._weapon;
    manager = projectile.manager;
    _attackInfo = projectile._attackInfo;
    SetDefaults();
    SetCollisionMask();
    AlreadyHit = projectile.AlreadyHit;
    UnitReflectionCounter = projectile.UnitReflectionCounter;
    DamagedEnemies = projectile.DamagedEnemies;
    LastDamagedObj = projectile.LastDamagedObj;
    ObstacleReflectionCounter = projectile.ObstacleReflectionCounter;
    shouldShakeCamera = projectile.shouldShakeCamera;
    PerspectiveHeightOffset = projectile.PerspectiveHeightOffset;
    RegisterFlushEvent();
}

void AProjectile::SetCollisionMask() {
    const quarnis::BulletManager* m = manager.Get();
    // Built anew from the default, so that layers of modifiers now gone do not linger. A default
    // of 0101 and modifiers of 0010 give 0111; without a manager the default stands alone.
    collisionMask = defaultCollisionMask.value | (m != nullptr ? m->GetModifiersLayerMask().value : 0);
}

// Wipes the previous flight from a reused instance. A new field that belongs to one flight has to
// be reset here, or its old value carries over; the damage record and the collision mask are left
// to the Initialize overloads.
void AProjectile::SetDefaults() {
    AlreadyHit = false;
    ShouldSpawnHitParticles = true;
    ShouldDestroy = true;
    UnitPierceCounter = 0;
    SplitToRicochet = false;
    ShouldPierce = true;
    UnitSplitBullet = nullptr;
    UnitReflectionCounter = 0;
    DamagedEnemies.clear();
    LastDamagedObj = nullptr;
    ShouldRicochet = true;
    ObstacleReflectionCounter = 0;
    alreadyPreDestroyed = false;
    canMove = true;
    damagableTargetAlreadyHit = false;
    _returning = false;
    _exploding = false;
    SetArming(Arming::None);
    if (const quarnis::Weapon* w = _weapon.Get()) shouldShakeCamera = w->ShakeCamera();
    if (!disableCollider) {
        if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(false);
        if (!DisableColliderInit()) SetArming(Arming::FirstFrameEnd);
    }
    SetActive(shadow, true);
    for (const engine::Ref<engine::SceneObject>& v : _nonAwaitedVisuals) SetActive(v, true);
    // The instance may have jumped from where its last flight ended, and an uncleared trail would
    // be drawn across the gap.
    ClearTrails();
    SetCallbackRecieversDefaults();
    // Listeners of Destroyed last for one flight, so they have to be added after this point.
    Destroyed.RemoveAllListeners();
    // Dispatched once the defaults are in place; for a split, the counters and lists of the first
    // shot are copied only afterwards.
    Spawned.Dispatch();
}

// Takes one step per frame end: a shot launched during frame 10 casts at the end of 10 and is
// switched on, or starts its delay, at the end of 11.
void AProjectile::OnEndOfFrame() {
    // Every copy in the pools hears every frame end; only an arming flight has anything to do.
    if (_arming != Arming::FirstFrameEnd && _arming != Arming::SecondFrameEnd) return;
    if (!IsActiveAndEnabled()) return;
    switch (_arming) {
    case Arming::FirstFrameEnd:
        ArmingCast();
        // Comes after the cast, so that if the cast throws, the state still asks for one.
        SetArming(Arming::SecondFrameEnd);
        break;
    case Arming::SecondFrameEnd:
        // A delay of 0.1 s begun at 5.0 s lets Update switch the collider on in the first frame at
        // or after 5.1 s. A negative delay counts as nonzero too and is over by the next Update.
        if (std::abs(colliderDelay) > Epsilon) {
            SetArming(Arming::Delay);
            _armAt = engine::Time::TimeSinceStart() + colliderDelay;
        } else {
            SetArming(Arming::None);
            if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(true);
        }
        break;
    default: break;
    }
}

// Each flag is cleared before its action, since the action may set or clear flags itself: Explode
// can schedule a return through PrepareDestroy, which a later frame then carries out.
void AProjectile::Update() {
    const float now = engine::Time::TimeSinceStart();
    if (_arming == Arming::Delay && now >= _armAt) {
        SetArming(Arming::None);
        if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(true);
    }
    if (_exploding && now >= _explodeAt) {
        _exploding = false;
        Explode();
    }
    if (_returning && now >= _returnAt) {
        _returning = false;
        ReturnToPool();
    }
}

int AProjectile::CastCollider(const engine::Collider2D& collider, engine::Vector2 direction,
                              std::span<engine::RaycastHit2D> hits) const {
    // The world sees a collider switched on only at its next step, so the shape is swept as a circle
    // of the collider's size from where it stands: its radius, or half the smaller side of a box or
    // capsule.
    const engine::Transform* t = collider.GetTransform();
    const engine::Vector3 scale = t->LossyScale();
    // The larger scale without its sign, so that a mirrored shot keeps a positive radius. A box of
    // 0.4 by 1.0 scaled by (-2, 1) gives 0.5 * 0.4 * 2 = 0.4.
    const float s = std::max(std::abs(scale.x), std::abs(scale.y));
    const engine::Vector2 size = collider.ShapeSize();
    const float radius =
        (collider.Shape() == engine::ColliderShape2D::Circle ? size.x : 0.5f * std::min(size.x, size.y)) * s;
    const engine::Vector3 centre = t->TransformPoint(engine::Vector3(collider.Offset().x, collider.Offset().y, 0.0f));
    return engine::Physics2D::CircleCast(engine::Vector2(centre.x, centre.y), radius, direction, hits,
                                         CheckColliderInitDistance, colliderInitIgnoreMask.value);
}

// The collider is reused, and an ignored pair stays ignored until it is reset: without this, the
// next flight would pass through obstacles that only the last one had to pass.
void AProjectile::ForgetIgnoredColliders() {
    engine::Collider2D* collider = mCollider.Get();
    for (const engine::Ref<engine::Collider2D>& ignored : _ignoredColliders) {
        engine::Collider2D* other = ignored.Get();
        // A collider that left the world took its pairs with it.
        if (collider != nullptr && other != nullptr && engine::Physics2D::GetIgnoreCollision(*collider, *other))
            engine::Physics2D::IgnoreCollision(*collider, *other, false);
    }
    _ignoredColliders.clear();
}

// Sweeps ahead from the muzzle and has the physics world ignore what would stop the shot at once:
// obstacles that do not face the shooter, and the owner's active colliders. Forgetting the old
// pairs first also covers a flight that FlushBullet ended without doing so.
void AProjectile::ArmingCast() {
    engine::Collider2D* collider = mCollider.Get();
    if (collider == nullptr) return;
    ForgetIgnoredColliders();
    const bool wasEnabled = collider->Enabled();
    collider->SetEnabled(true);
    // These settings hold for all queries, not just this one, so they are saved here and put back
    // on the normal and the throwing path alike.
    const bool hitTriggers = engine::Physics2D::QueriesHitTriggers();
    const bool startInColliders = engine::Physics2D::QueriesStartInColliders();
    engine::Physics2D::SetQueriesHitTriggers(true);
    // The muzzle may already be inside an obstacle, which has to be reported too.
    engine::Physics2D::SetQueriesStartInColliders(true);
    // Obstacles beyond the four that fit here are not examined and keep colliding.
    std::array<engine::RaycastHit2D, 4> hits{};
    const engine::Vector3 up = GetTransform()->Up();
    int count = 0;
    try {
        count = CastCollider(*collider, engine::Vector2(up.x, up.y), hits);
    } catch (...) {
        engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
        engine::Physics2D::SetQueriesStartInColliders(startInColliders);
        collider->SetEnabled(wasEnabled);
        throw;
    }
    engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
    engine::Physics2D::SetQueriesStartInColliders(startInColliders);

    const quarnis::Weapon* w = _weapon.Get();
    const Unit* owner = w != nullptr ? w->Owner() : nullptr;
    const engine::Vector3 ownerUp = owner != nullptr ? owner->GetTransform()->Up() : up;
    for (int i = 0; i < count; ++i) {
        engine::Collider2D* other = hits[i].collider;
        if (other == nullptr || !colliderInitIgnoreMask.Contains(other->GetSceneObject()->Layer())) continue;
        // With the shooter's up axis at (0, 1), a normal of (0, -1) gives -1, below the limit, and
        // the pair keeps colliding; a side wall's (1, 0) gives 0 and is ignored.
        const float facing = ownerUp.x * hits[i].normal.x + ownerUp.y * hits[i].normal.y;
        if (!(facing < FacingShooter)) {
            engine::Physics2D::IgnoreCollision(*collider, *other, true);
            _ignoredColliders.emplace_back(other);
        }
    }
    // A collider on a part of the owner that is hidden (a protector ball that is off) may never have
    // joined the physics world, and cannot touch the shot while hidden.
    if (owner != nullptr)
        for (const engine::Ref<engine::Collider2D>& own : owner->AllOwnColliders())
            if (engine::Collider2D* c = own.Get(); c != nullptr && c->GetSceneObject()->ActiveInHierarchy()) {
                engine::Physics2D::IgnoreCollision(*collider, *c, true);
                _ignoredColliders.emplace_back(c);
            }
    // Back to the state before the sweep: the lasting switch-on is left to the second frame end or
    // the delay.
    collider->SetEnabled(wasEnabled);
}

void AProjectile::OnHit(engine::Collider2D* collision) {
    // Several contacts can arrive close together; once one has ended the shot, the rest are
    // dropped here.
    if (collision == nullptr || alreadyPreDestroyed) return;
    engine::SceneObject* other = collision->GetSceneObject();
    if (!collisionMask.Contains(other->Layer())) return;
    IDamageble* damageable = other->GetComponent<IDamageble>();
    if (UnitSplitBullet != nullptr && damageable == UnitSplitBullet) return;
    if (damageable != nullptr) {
        // Set before the particle is spawned, because SpawnHitParticle reads it to keep a splash
        // off. It also holds back the explosion at level clear.
        damagableTargetAlreadyHit = true;
        Destroyed.Dispatch(ProjectileTarget(ProjectileTargetType::Damageable, collision));
    }
    IGameLevelManager* level = Service<IGameLevelManager>();
    const bool wall = level != nullptr && level->WallMask().Contains(other->Layer());
    if (wall) Destroyed.Dispatch(ProjectileTarget(ProjectileTargetType::Wall));
    // Has to precede the dispatch: a listener of ProjectileOnHit can clear it to let the shot go
    // on, and the result is read straight afterwards.
    ShouldDestroy = true;
    if (quarnis::BulletManager* m = manager.Get()) m->ProjectileOnHit.Dispatch(this, collision);
    if (shouldShakeCamera && level != nullptr)
        if (engine::CameraShake* shaker = level->CameraShaker()) shaker->Shake(cameraShakePreset);
    if (ShouldSpawnHitParticles) {
        // A shot that goes on keeps the flag for its next hit; one that ends gives it up.
        ShouldSpawnHitParticles = !ShouldDestroy;
        SpawnHitParticle(wall, false);
    }
    if (ShouldDestroy) PrepareDestroy();
}

// The wall sound comes before the search for an effect, so a shot without a particle or a manager
// is still heard. The calls from OnHit and Explode pass false for calculateRotation, which leaves
// the rotation at identity.
void AProjectile::SpawnHitParticle(bool wallHit, bool calculateRotation) {
    engine::SceneObject* effect = nullptr;
    if (wallHit) {
        if (!obstacleHitSound.empty()) {
            engine::SoundMiddleware::PlaySoundOnce(obstacleHitSound, 1.0f);
        } else if (const SoundModel* model = SoundModel::Instance()) {
            if (!model->ObstacleHit.empty()) engine::SoundMiddleware::PlaySoundOnce(model->ObstacleHit, 1.0f);
        }
        effect = wallHitParticle.Get();
    } else {
        effect = hitParticles.Get();
    }
    quarnis::BulletManager* m = manager.Get();
    if (effect == nullptr || m == nullptr) return;

    engine::Quaternion rotation = engine::Quaternion::Identity();
    const engine::Transform* own = GetTransform();
    if (calculateRotation) {
        const engine::Vector3 e = engine::Quaternion::AngleAxis(-Rotation, own->Right()).EulerAngles();
        rotation = own->Rotation() * engine::Quaternion::Euler(-e.x, e.y, e.z);
    }
    const engine::SceneObject* v = visual.Get();
    const engine::Vector3 at = v != nullptr ? v->GetTransform()->Position() : own->Position();
    engine::Transform* spawned = m->SpawnParticleHit(effect, at, rotation);
    if (spawned == nullptr) return;
    if (SplashHit* splash = spawned->GetSceneObject()->GetComponent<SplashHit>()) {
        splash->Initialize();
        // After a direct hit on a damageable target the splash stays off. It is set both ways, so
        // the result does not depend on the state in which the effect arrives.
        if (damagableTargetAlreadyHit) {
            splash->SetEnabled(false);
        } else {
            splash->SetEnabled(true);
            splash->SetAttackInfo(*_attackInfo);
            splash->SetCollisionMask(collisionMask);
            const quarnis::Weapon* w = _weapon.Get();
            splash->SetOwnerUnit(w != nullptr ? w->Owner() : nullptr);
        }
        // A ground effect gets a fixed z, whereas the visual's own is shifted by
        // PerspectiveHeightOffset.
        if (splash->IsGroundEffect()) spawned->SetPosition(engine::Vector3(at.x, at.y, -3.0f));
    }
    spawned->SetRotation(rotation);
    if (useDefaultParticle)
        if (HitEffect* look = spawned->GetSceneObject()->GetComponent<HitEffect>())
            look->SetUpEffect(particleSize, particleSpriteColor, particleSparkleColor);
}

// Takes effect once per flight, through the flag that SetDefaults clears. Awaited particle systems
// just stop emitting and may fade during the wait; the others are cleared and the plain visuals
// hidden at once.
void AProjectile::PrepareDestroy() {
    if (alreadyPreDestroyed) return;
    alreadyPreDestroyed = true;
    if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(false);
    SetArming(Arming::None);
    for (const engine::Ref<engine::ParticleSystem>& p : awaitedParticleSystems)
        if (engine::ParticleSystem* system = p.Get()) system->Stop();
    for (const engine::Ref<engine::ParticleSystem>& p : _nonAwaitedParticleSystems)
        if (engine::ParticleSystem* system = p.Get())
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    for (const engine::Ref<engine::SceneObject>& v : _nonAwaitedVisuals) SetActive(v, false);
    SetActive(shadow, false);
    canMove = false;
    platform::tween::Tweens::Kill(this);
    // An inactive shot is neither returned nor given a return time; its receivers are told all the
    // same.
    if (IsActiveAndEnabled()) {
        if (_destroyWaitTime > Epsilon) {
            _returning = true;
            _returnAt = engine::Time::TimeSinceStart() + _destroyWaitTime;
        } else {
            ReturnToPool();
        }
    }
    // When there is no wait, DestroyBullet has already been called by the time the receivers hear
    // of it.
    TellCallbackRecieversPrepareDestroy();
}

void AProjectile::ReturnToPool() {
    // Has to come before DestroyBullet, after which the instance may serve another flight.
    ForgetIgnoredColliders();
    if (quarnis::BulletManager* m = manager.Get()) m->DestroyBullet(*this);
}

// The modifier is the share taken away, and calls build on each other: 0.25 on a multiplier of 1
// gives 0.75, and a second time 0.5625.
void AProjectile::ModifyDamage(float modifier) {
    _attackInfo->SetDamageMultiplier((1.0f - modifier) * _attackInfo->DamageMultiplier());
}

void AProjectile::UpdateVisualPosition() {
    engine::SceneObject* v = visual.Get();
    if (v == nullptr) return;
    // Starts from the stored local position, so repeated calls do not add up. An offset of 0.5
    // lowers z by 0.5 and raises y by 0.5 times the multiplier; the shot's own transform stays
    // where it is.
    const engine::Vector3 p = GetTransform()->TransformPoint(_defaultVisualPos);
    v->GetTransform()->SetPosition(
        engine::Vector3(p.x, p.y + PerspectiveHeightOffset * IGameLevelManager::PerspectiveOffsetMultiplier,
                        p.z - PerspectiveHeightOffset));
}

void AProjectile::ClearTrails() {
    for (const engine::Ref<engine::TrailRenderer>& trail : trailRenderers)
        if (engine::TrailRenderer* t = trail.Get()) t->Clear();
}

// Copies that are not in flight hear the level's signal too, hence the test for an active object.
// The random delay keeps the remaining shots from bursting all in one frame.
void AProjectile::TryExplodeWithRandomDelay() {
    if (!GetSceneObject()->ActiveInHierarchy() || damagableTargetAlreadyHit || alreadyPreDestroyed) return;
    _exploding = true;
    _explodeAt = engine::Time::TimeSinceStart() + engine::Random::Range(0.4f, 0.8f);
}

void AProjectile::Explode() {
    // Asked again, because a damageable target may have been hit during the delay.
    if (!GetSceneObject()->ActiveInHierarchy() || damagableTargetAlreadyHit) return;
    SpawnHitParticle(true, false);
    PrepareDestroy();
}

void AProjectile::RegisterFlushEvent() {
    // The handler is added once for the instance's life (a change of the event's list copies it): a
    // flight subscribes and unsubscribes by its flag.
    if (!_flushHandlerAdded) {
        FlushEvent::AddFlushBullets(FlushHandler::Bind(this, &AProjectile::OnFlushEvent));
        _flushHandlerAdded = true;
    }
    _flushSubscribed = true;
}

// Clears the flag alone; the handler stays in the event's list until OnDestroy.
void AProjectile::UnregisterFlushEvent() { _flushSubscribed = false; }

void AProjectile::OnFlushEvent() {
    if (_flushSubscribed) FlushBullet();
}

// Goes straight to DestroyBullet, without hit particles, a fading wait or a call to the receivers.
// Without a manager there is nowhere to return to, so the shot only stops listening.
void AProjectile::FlushBullet() {
    if (quarnis::BulletManager* m = manager.Get()) {
        m->DestroyBullet(*this);
    } else {
        UnregisterFlushEvent();
    }
}

// The cast gives null for a lost reference as well as for a component without the interface, so
// both are passed over.
void AProjectile::SetCallbackRecieversDefaults() {
    for (const engine::Ref<engine::Component>& c : _callbackRecieversComponents)
        if (auto* receiver = dynamic_cast<IProjectileCallbackReciever*>(c.Get())) receiver->SetDefaults();
}

void AProjectile::TellCallbackRecieversPrepareDestroy() {
    for (const engine::Ref<engine::Component>& c : _callbackRecieversComponents)
        if (auto* receiver = dynamic_cast<IProjectileCallbackReciever*>(c.Get())) receiver->OnPrepareDestroy();
}

} // namespace quarnis
