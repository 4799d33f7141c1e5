/*
 * Advances a centre line in mPosition and places the shot sideways from it, so the swing never
 * bends the line itself. SetDefaults has to run at each spawn to restart the line and the
 * amplitude.
 */
#include "combat/attack/SineProjectile.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace quarnis {

void SineProjectile::SetDefaults() {
    AProjectile::SetDefaults();
    _tempMag = 0.0f;
    mPosition = GetTransform()->Position();
}

void SineProjectile::FixedUpdate() {
    // Also after destruction has begun: the shot weaves on while its effects finish.
    engine::Transform* own = GetTransform();
    mPosition += own->Up() * (speed * engine::Time::FixedDeltaTime());
    // With the default values the swing reaches its limit of 0.7 after 35 steps; _tempMag keeps
    // growing and the clamp holds it.
    const float swing = std::sin(engine::Time::TimeSinceStart() * frequency) *
                        engine::Mathf::Clamp(_tempMag, -maxMagnitude, maxMagnitude);
    const engine::Vector3 at = mPosition + own->Right() * swing;
    if (engine::Rigidbody2D* body = mRigidBody.Get()) {
        body->MovePosition(engine::Vector2(at.x, at.y));
    } else {
        own->SetPosition(at);
    }
    _tempMag += magnitudeIncrement;
    UpdateVisualPosition();
}

} // namespace quarnis
