/*
 * Moves the body by a displacement and separately computes a wall-corrected position, which Move
 * does not consult. Awake caches the transform and the cast radius that the wall check relies on.
 * The check starts from the planned position and adds one push-out per cast, each cast starting
 * where the previous one left the point.
 */
#include "combat/units/PlayerMovement.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerMovement, "Quarnis.PlayerMovement", "Quarnis", engine::ScriptBehaviour);

namespace {

engine::Vector2 Planar(engine::Vector3 v) { return {v.x, v.y}; }

engine::Vector2 Turned(engine::Vector2 direction, float degrees) {
    return Planar(engine::Quaternion::Euler(0.0f, 0.0f, degrees) * engine::Vector3(direction.x, direction.y, 0.0f));
}

} // namespace

void PlayerMovement::Awake() {
    _transform = GetTransform();
    const engine::CircleCollider2D* circle = _collider.Get();
    // Read once, so later collider changes are not picked up: a circle of 0.5 with the default
    // bonus gives 0.55.
    radius = (circle != nullptr ? circle->Radius() : 0.0f) + BonusColliderRadiusSizeForWallCheck;
}

void PlayerMovement::Move(engine::Vector2 motion) {
    engine::Rigidbody2D* body = _rigidbody2D.Get();
    const engine::Transform* transform = _transform.Get();
    if (body == nullptr || transform == nullptr) return;
    body->MovePosition(Planar(transform->Position()) + motion);
}

engine::Vector2 PlayerMovement::GetValidPosition(engine::Vector2 motion, std::span<const float> testAngles) {
    const engine::Vector2 direction = motion.Normalized() * radius;
    const engine::Transform* transform = _transform.Get();
    engine::Vector2 p = (transform != nullptr ? Planar(transform->Position()) : engine::Vector2::Zero()) + motion;
    p += GetValidDirectionAdjustment(p, direction);
    // Order matters because p shifts between casts: angles 30 and 60 test +30, -30, +60, then -60.
    for (const float angle : testAngles) {
        p += GetValidDirectionAdjustment(p, Turned(direction, angle));
        p += GetValidDirectionAdjustment(p, Turned(direction, -angle));
    }
    return p;
}

engine::Vector2 PlayerMovement::GetValidDirectionAdjustment(engine::Vector2 position, engine::Vector2 direction) {
    const int count =
        engine::Physics2D::CircleCast(position, radius, direction, hitsAdv, radius, collisionLayers.value);
    const engine::RaycastHit2D* hit = nullptr;
    // A lone hit counts from fraction 0.5 up; with two, the first counts only above 0.5, else the
    // second is taken whatever its fraction.
    if (count == 1) {
        if (hitsAdv[0].fraction >= 0.5f) hit = &hitsAdv[0];
    } else if (count >= 2) {
        hit = hitsAdv[0].fraction > 0.5f ? &hitsAdv[0] : &hitsAdv[1];
    }
    if (hit == nullptr) return engine::Vector2::Zero();
    // The earlier the hit, the longer the push: radius 0.5 and fraction 0.6 give 0.2 along the
    // normal.
    return hit->normal.Normalized() * (1.0f - hit->fraction) * radius;
}

} // namespace quarnis
