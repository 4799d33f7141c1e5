/*
 * Saves a projectile from its contact with a wall: it sweeps the projectile's collider along the
 * heading, mirrors the heading at the surface found and clears ShouldDestroy. Contacts with other
 * layers, or after maxReflections turns, leave the projectile as it was.
 */
#include "combat/attack/WallBounceModifier.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quarnis {

namespace {

// The first solid hit of the collider swept along its heading, with the query settings put back.
int CastAhead(const engine::Collider2D& collider, engine::Vector2 heading, std::array<engine::RaycastHit2D, 1>& hits) {
    // These settings are shared by other physics queries, so they are restored on the exception
    // path as well.
    const bool hitTriggers = engine::Physics2D::QueriesHitTriggers();
    const bool startInColliders = engine::Physics2D::QueriesStartInColliders();
    engine::Physics2D::SetQueriesHitTriggers(false);
    // The projectile may already touch the wall, and a sweep that starts inside it still has to
    // find it.
    engine::Physics2D::SetQueriesStartInColliders(true);
    int count = 0;
    try {
        count = collider.Cast(heading, hits);
    } catch (...) {
        engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
        engine::Physics2D::SetQueriesStartInColliders(startInColliders);
        throw;
    }
    engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
    engine::Physics2D::SetQueriesStartInColliders(startInColliders);
    return count;
}

} // namespace

void WallBounceModifier::ModifyHit(engine::Collider2D* collision, AProjectile& projectile) {
    if (collision == nullptr) return;
    IGameLevelManager* level = Service<IGameLevelManager>();
    if (level == nullptr || !level->WallMask().Contains(collision->GetSceneObject()->Layer())) return;
    // With maxReflections 8 the counter reaches 8 at the eighth turn, so the next wall contact
    // returns here and ShouldDestroy stays as it was.
    if (projectile.ObstacleReflectionCounter >= maxReflections) return;
    projectile.ShouldSpawnHitParticles = true;

    engine::Transform* own = projectile.GetTransform();
    const engine::Vector3 up = own->Up();
    const engine::Vector2 heading(up.x, up.y);
    std::array<engine::RaycastHit2D, 1> hits{};
    const engine::Collider2D* collider = projectile.Collider();
    if (collider != nullptr && heading.SqrMagnitude() > 0.0f && CastAhead(*collider, heading, hits) > 0) {
        const engine::Vector2 r = engine::Vector2::Reflect(heading, hits[0].normal);
        // atan2(x, y) measures clockwise from up while a z rotation runs counter-clockwise, hence
        // the minus. Heading (0.6, 0.8) on a wall with normal (-1, 0) becomes (-0.6, 0.8), which
        // gives about +36.9 degrees.
        own->SetEulerAngles(engine::Vector3(0.0f, 0.0f, -std::atan2(r.x, r.y) * 180.0f / std::numbers::pi_v<float>));
        ++projectile.ObstacleReflectionCounter;
    }
    // A cast that found nothing still keeps the projectile; it flies on unturned.
    projectile.ShouldDestroy = false;
}

} // namespace quarnis
