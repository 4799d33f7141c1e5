/*
 * Separates where the shot is from what is seen: the object stands on the target at once, while a
 * tween takes _currentHeight from spawnHeight to 0 and OnFall adjusts the visual, collider and
 * shadow to it. SetDefaults starts this anew for each flight, and OnLanded ends it. PrepareDestroy
 * kills the tween, so a shot ended early neither falls on nor lands.
 */
#include "combat/attack/TopDownProjectile.h"

#include "combat/attack/ProjectileBody.h"
#include "combat/attack/Weapon.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraShake.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

void TopDownProjectile::SetDefaults() {
    // The fall arms the collider itself, low enough above the ground.
    disableCollider = true;
    AProjectile::SetDefaults();
    ClearTrails();
    if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(false);
    _currentHeight = spawnHeight;
    // Read once: a shot ended before landing leaves its shadow shrunk, and the next flight would
    // start from that.
    if (engine::SceneObject* s = shadow.Get(); s != nullptr && !_shadowScaleKnown) {
        _shadowBaseScale = s->GetTransform()->LocalScale();
        _shadowScaleKnown = true;
    }
    // The target is read once here, so the weapon must have stored it before the shot is set up;
    // later attacks do not move this one.
    const quarnis::Weapon* weapon = Weapon();
    const engine::Vector3 target = weapon != nullptr ? weapon->Target() : GetTransform()->Position();
    PlaceProjectile(*this, target);
    if (engine::SceneObject* v = visual.Get()) {
        engine::Transform* vt = v->GetTransform();
        vt->SetPosition(target + _defaultVisualPos + IGameLevelManager::WorldUpVector * spawnHeight);
        vt->SetRotation(engine::Quaternion::LookRotation(-IGameLevelManager::WorldUpVector));
    }
    // A tween left from an earlier flight would write the same height as the new one.
    topDownTweener.Kill();
    // A height of 10 at speed 20 falls for 0.5 s. The in-cubic ease starts slowly: at half time
    // only 1/8 of the way is done and the height is still 8.75.
    const float duration = speed > 0.0f ? spawnHeight / speed : 0.0f;
    topDownTweener = platform::tween::Tweens::To<float>([this] { return _currentHeight; },
                                                        [this](float h) { _currentHeight = h; }, 0.0f, duration)
                         .SetEase(platform::tween::Ease::InCubic)
                         .SetUpdate(platform::tween::UpdateKind::Fixed)
                         .SetTarget(this)
                         .OnUpdate([this] { OnFall(); })
                         .OnComplete([this] { OnLanded(); });
}

void TopDownProjectile::OnFall() {
    if (engine::SceneObject* v = visual.Get())
        v->GetTransform()->SetPosition(GetTransform()->Position() + _defaultVisualPos +
                                       IGameLevelManager::WorldUpVector * _currentHeight);
    if (_currentHeight < PlayerHeight)
        if (engine::Collider2D* collider = mCollider.Get()) collider->SetEnabled(true);
    // The shadow grows from 75 % of its base size at full height, through 87.5 % halfway, to 100 %
    // on the ground; the spawnHeight check avoids dividing by zero.
    if (engine::SceneObject* s = shadow.Get(); s != nullptr && spawnHeight > 0.0f)
        s->GetTransform()->SetLocalScale(_shadowBaseScale * (1.0f - 0.25f * _currentHeight / spawnHeight));
}

void TopDownProjectile::OnLanded() {
    IGameLevelManager* level = Service<IGameLevelManager>();
    if (shouldShakeCamera && level != nullptr)
        if (engine::CameraShake* shaker = level->CameraShaker()) shaker->Shake(cameraShakePreset);
    if (ShouldSpawnHitParticles) {
        ShouldSpawnHitParticles = false;
        SpawnHitParticle(true, false);
    }
    // Listeners hear of the floor before the shot is torn down, and not at all if it is already
    // ending.
    if (!IsBeingDestroyed()) Destroyed.Dispatch(ProjectileTarget(ProjectileTargetType::Floor));
    PrepareDestroy();
}

void TopDownProjectile::PrepareDestroy() {
    AProjectile::PrepareDestroy();
    topDownTweener.Kill();
}

} // namespace quarnis
