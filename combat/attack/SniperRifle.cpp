/*
 * Adds a laser sight, drawn as a line between two points, to the base weapon's shot. PrepareAttack
 * switches it on, Update redraws it each frame so that it follows the weapon, and Attack or
 * OnUnitDied switches it off.
 */
#include "combat/attack/SniperRifle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

namespace quarnis {

void SniperRifle::Start() {
    if (!lineRenderer) lineRenderer = GetSceneObject()->GetComponent<engine::LineRenderer>();
    // Only the line is hidden; an isAiming loaded as true brings it back at the next Update.
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

void SniperRifle::Update() {
    if (isAiming) AimLaser(true);
}

void SniperRifle::AimLaser(bool active) {
    // Stored before the line is checked, so IsAiming is right on a weapon without a line too.
    isAiming = active;
    engine::LineRenderer* line = lineRenderer.Get();
    if (line == nullptr) return;
    // A line authored with fewer points would refuse the writes below.
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    line->SetEnabled(active);
    const engine::Vector3 position = GetTransform()->Position();
    if (!active) {
        line->SetPosition(0, position);
        return;
    }
    // The offset moves only the drawn line; the ray below starts at the unshifted position.
    const engine::Vector3 start = position + offset;
    const engine::Vector3 up = GetTransform()->Up();
    line->SetPosition(0, start);
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(engine::Vector2(position.x, position.y), engine::Vector2(up.x, up.y),
                                   LaserCastDistance, laserCollisionMask.value);
    if (hit)
        line->SetPosition(1, engine::Vector3(hit.point.x, hit.point.y, offset.z));
    else
        line->SetPosition(1, start + up * LaserMissLength);
}

void SniperRifle::PrepareAttack() { AimLaser(true); }

void SniperRifle::Attack(engine::Vector3 target) {
    AimLaser(false);
    RangedWeapon::Attack(target);
}

void SniperRifle::OnUnitDied() {
    RangedWeapon::OnUnitDied();
    AimLaser(false);
}

} // namespace quarnis
