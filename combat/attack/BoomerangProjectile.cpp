/*
 * Flies out to the weapon's target and back to where it stood, using two tweens in one sequence.
 * Each tween update moves the projectile along the straight line, then OnLegUpdate pushes it
 * sideways by a sine bulge, so the path is curved. Both legs share _jumpProgress, which is set
 * back to 0 between them. The end of the second leg reports and ends the projectile, and
 * PrepareDestroy stops the sequence if that happens earlier.
 */
#include "combat/attack/BoomerangProjectile.h"

#include "combat/attack/ProjectileBody.h"
#include "combat/attack/Weapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarnis {

namespace {
// The side of the right axis that points more towards the world origin; on a tie the left one.
engine::Vector3 SideTowardsOrigin(engine::Vector3 position, engine::Vector3 right) {
    const engine::Vector3 toOrigin = (engine::Vector3() - position).Normalized();
    return engine::Vector3::Dot(toOrigin, right) > engine::Vector3::Dot(toOrigin, -right) ? right : -right;
}
} // namespace

void BoomerangProjectile::SetDefaults() {
    AProjectile::SetDefaults();
    _jumpProgress = 0.0f;
    engine::Transform* own = GetTransform();
    // Read before any movement, as this is the point the second leg returns to. Without a weapon
    // it is also the target, which gives legs of no length.
    const engine::Vector3 home = own->Position();
    const quarnis::Weapon* weapon = Weapon();
    const engine::Vector3 target = weapon != nullptr ? weapon->Target() : home;
    // Here speed acts as seconds per unit of distance: 4 units at 0.25 make each leg last 1
    // second, and a larger value makes the flight slower.
    _jumpTime = engine::Vector3::Distance(home, target) * speed;
    _maxHeight = jumpHeight;
    // Chosen once per throw, so both legs bulge to the same side.
    _trajectoryVec = SideTowardsOrigin(home, own->Right());

    // A sequence left from an earlier throw would keep moving the projectile alongside the new
    // one.
    _moveSequence.Kill();
    using platform::tween::Tweens;
    const auto position = [this] { return GetTransform()->Position(); };
    const auto place = [this](engine::Vector3 at) { PlaceProjectile(*this, at); };
    platform::tween::Tween out = Tweens::To<engine::Vector3>(position, place, target, _jumpTime)
                                     .SetEase(platform::tween::Ease::InOutSine)
                                     .OnUpdate([this] { OnLegUpdate(); })
                                     .OnComplete([this] { _jumpProgress = 0.0f; });
    platform::tween::Tween back = Tweens::To<engine::Vector3>(position, place, home, _jumpTime)
                                      .SetEase(platform::tween::Ease::InCirc)
                                      .OnUpdate([this] { OnLegUpdate(); })
                                      .OnComplete([this] { OnReturned(); });
    _moveSequence = Tweens::NewSequence();
    _moveSequence.Append(out).Append(back);
    // Fixed updates match the fixed time step that OnLegUpdate adds to the progress.
    _moveSequence.SetUpdate(platform::tween::UpdateKind::Fixed).SetTarget(this);
}

void BoomerangProjectile::OnLegUpdate() {
    // A leg without length has no bulge (and no progress to divide by).
    if (!(_jumpTime > 0.0f)) return;
    // A leg of 1 second with steps of 0.02 advances by 0.02 each time and reaches its middle after
    // 25 steps.
    _jumpProgress += engine::Time::FixedDeltaTime() / _jumpTime;
    // The full height is reached at progress 0.5. Past 1 the sine turns negative, and the lower
    // bound keeps the projectile from swinging to the other side.
    const float s = std::max(std::sin(_jumpProgress * std::numbers::pi_v<float>) * _maxHeight, 0.0f);
    PlaceProjectile(*this, GetTransform()->Position() + _trajectoryVec * s);
    UpdateVisualPosition();
}

void BoomerangProjectile::OnReturned() {
    // An inactive projectile is neither reported nor ended again.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    if (!IsBeingDestroyed()) Destroyed.Dispatch(ProjectileTarget(ProjectileTargetType::Unknown));
    PrepareDestroy();
}

void BoomerangProjectile::FixedUpdate() {
    if (engine::SceneObject* m = mesh.Get()) {
        engine::Transform* mt = m->GetTransform();
        // The turn is applied whole at each physics step, without scaling by time, so its pace
        // depends on the step rate.
        mt->SetLocalRotation(mt->LocalRotation() *
                             engine::Quaternion::Euler(static_cast<float>(rotationSpeed), 0.0f, 0.0f));
    }
    UpdateVisualPosition();
}

void BoomerangProjectile::PrepareDestroy() {
    AProjectile::PrepareDestroy();
    // Otherwise the running legs would go on moving the ended projectile and reach OnReturned.
    if (_moveSequence.IsPlaying()) _moveSequence.Kill();
}

} // namespace quarnis
