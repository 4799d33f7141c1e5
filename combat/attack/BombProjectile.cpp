/*
 * Drives the throw as a small state machine. SetDefaults computes start, landing point and length
 * and enters Placed; the end-of-frame handler then enters Flying, or Landing for a throw without
 * length. FixedUpdate adds up the distance travelled, and UpdateBombPosition derives body, visual,
 * shadow and collider from it. Landing lasts until the next FixedUpdate, where Land finishes the
 * bomb. Ending or disabling it returns the state to None from wherever it was.
 */
#include "combat/attack/BombProjectile.h"

#include "combat/attack/ProjectileBody.h"
#include "combat/attack/Weapon.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarnis {

namespace {
// At or below the smallest float step a throw has no length: d / D would be 0 / 0.
constexpr float Epsilon = 1.401298e-45f;

void ShakeCamera(const AProjectile& projectile) {
    if (!projectile.shouldShakeCamera) return;
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        if (engine::CameraShake* shaker = level->CameraShaker()) shaker->Shake(projectile.cameraShakePreset);
}
} // namespace

void BombProjectile::Awake() {
    AProjectile::Awake();
    // The handler captures this, so its id is kept for OnDestroy to remove it.
    _endOfFrame = engine::EndOfFrameHandlers::Add([this] { OnEndOfFrame(); }, this);
    // Puts the new handler to sleep unless the bomb is already placed.
    SetFlight(_flight);
}

void BombProjectile::SetFlight(Flight flight) {
    _flight = flight;
    // Only a placed bomb has anything to do at a frame end.
    if (_endOfFrame != 0) engine::EndOfFrameHandlers::SetAsleep(_endOfFrame, flight != Flight::Placed);
}

void BombProjectile::OnDestroy() {
    if (_endOfFrame != 0) engine::EndOfFrameHandlers::Remove(_endOfFrame);
    // With the id at 0, a later SetFlight no longer touches the removed handler.
    _endOfFrame = 0;
    AProjectile::OnDestroy();
}

void BombProjectile::OnDisable() {
    AProjectile::OnDisable();
    // A bomb switched off in mid-flight must not resume its old throw when it is enabled again.
    SetFlight(Flight::None);
}

void BombProjectile::SetDefaults() {
    AProjectile::SetDefaults();
    _distanceTravaled = 0.0f;
    // Read once: a bomb ended in the air leaves its shadow shrunk.
    if (engine::SceneObject* s = shadow.Get(); s != nullptr && !_shadowScaleKnown) {
        _shadowBaseScale = s->GetTransform()->LocalScale();
        _shadowScaleKnown = true;
    }
    const quarnis::Weapon* weapon = Weapon();
    const engine::Vector3 here = GetTransform()->Position();
    _start = weapon != nullptr ? weapon->AttackRootFloorPosition() : here;
    _visualStart = weapon != nullptr ? weapon->AttackRootPosition() : here;
    const engine::Vector3 target = weapon != nullptr ? weapon->Target() : here;
    // The extra half unit follows the throw's direction: from (0, 0) to (4, 0) the bomb lands at
    // (4.5, 0).
    _landingPoint = target + (target - _start).Normalized() * 0.5f;
    _landingPoint.z = 0.0f;
    _impactTargetDistance = engine::Vector3::Distance(here, _landingPoint);
    PlaceProjectile(*this, _start);
    // Set last, because the handler it wakes relies on the start, landing point and distance
    // above.
    SetFlight(Flight::Placed);
}

void BombProjectile::OnEndOfFrame() {
    if (_flight != Flight::Placed || !IsActiveAndEnabled()) return;
    if (!disableCollider) ArmingCast();
    SetColliderEnabled(false);
    const engine::SceneObject* v = visual.Get();
    // Gives the first flight update a position to measure its motion from.
    _lastPosition = v != nullptr ? v->GetTransform()->Position() : GetTransform()->Position();
    // Must be caught before UpdateBombPosition, which divides by this distance.
    if (_impactTargetDistance <= Epsilon) {
        // A throw without length lands where it stands, without an arc.
        PlaceProjectile(*this, _landingPoint);
        if (engine::SceneObject* vo = visual.Get()) vo->GetTransform()->SetPosition(_landingPoint + _defaultVisualPos);
        ClearTrails();
        SetColliderEnabled(true);
        SetFlight(Flight::Landing);
        return;
    }
    UpdateBombPosition();
    ClearTrails();
    SetFlight(Flight::Flying);
}

void BombProjectile::FixedUpdate() {
    switch (_flight) {
    case Flight::Flying:
        // The distance is tested before the step is added, so the last step can overshoot. A bomb
        // whose canMove is cleared fails the test too and goes on to land where it is.
        if (_distanceTravaled <= _impactTargetDistance && canMove && !alreadyPreDestroyed) {
            _distanceTravaled += engine::Time::FixedDeltaTime() * speed;
            UpdateBombPosition();
            return;
        }
        // Already ended by other means, so there is no landing to play.
        if (alreadyPreDestroyed) {
            SetFlight(Flight::None);
            return;
        }
        // Contacts of the next physics step go through OnHit.
        SetColliderEnabled(true);
        SetFlight(Flight::Landing);
        return;
    case Flight::Landing: Land(); return;
    default: return;
    }
}

void BombProjectile::UpdateBombPosition() {
    const float ratio = _distanceTravaled / _impactTargetDistance;
    // The clamp stops the ground position at the landing point when the last step overshoots.
    const float t = engine::Mathf::Clamp01(ratio);
    // Rises from 0 to 1 at half the distance and falls back to 0 at the end.
    const float s = std::sin(std::numbers::pi_v<float> * ratio);
    PlaceProjectile(*this, _start + (_landingPoint - _start) * t);
    // Only on the way down, below the player character's height, can it hit anything.
    if (std::max(s * _maxJumpHeight, 0.0f) < PlayerHeight && ratio > 0.5f) SetColliderEnabled(true);
    // With a maximum of 3, a throw 4 long peaks at 3 and a throw 2 long peaks at 2.
    const float h = std::min(_maxJumpHeight, _impactTargetDistance);
    // The shadow shrinks with height, down to 0.75 of its base scale at the peak.
    if (engine::SceneObject* sh = shadow.Get())
        sh->GetTransform()->SetLocalScale(_shadowBaseScale * (1.0f - 0.25f * s));
    engine::SceneObject* v = visual.Get();
    if (v == nullptr) return;
    engine::Transform* vt = v->GetTransform();
    const engine::Vector3 at = _visualStart + (_landingPoint - _visualStart) * t + _defaultVisualPos +
                               IGameLevelManager::WorldUpVector * (s * h);
    vt->SetPosition(at);
    const engine::Vector3 motion = at - _lastPosition;
    // Without motion there is no direction to turn to, so the visual keeps its rotation.
    if (!_disableLookRotation && motion.SqrMagnitude() > 0.0f)
        vt->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), motion));
    _lastPosition = at;
}

void BombProjectile::Land() {
    // Leaving the state first means that a further physics step can't land the bomb a second time.
    SetFlight(Flight::None);
    ShakeCamera(*this);
    if (ShouldSpawnHitParticles) {
        // Cleared before the call, so the effect isn't spawned again by a later check of the flag.
        ShouldSpawnHitParticles = false;
        SpawnHitParticle(true, false);
    }
    // Listeners hear of the floor only if the bomb wasn't ended earlier, and before PrepareDestroy
    // runs.
    if (!alreadyPreDestroyed) Destroyed.Dispatch(ProjectileTarget(ProjectileTargetType::Floor));
    PrepareDestroy();
}

void BombProjectile::PrepareDestroy() {
    AProjectile::PrepareDestroy();
    SetFlight(Flight::None);
}

void BombProjectile::OnHit(engine::Collider2D* collision) {
    // The extra shake only for a contact the base handles.
    const bool handled =
        collision != nullptr && !alreadyPreDestroyed && collisionMask.Contains(collision->GetSceneObject()->Layer());
    AProjectile::OnHit(collision);
    if (handled) ShakeCamera(*this);
}

void BombProjectile::SetColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(enabled);
}

} // namespace quarnis
