#include "combat/attack/RegularProjectile.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace quarnis {

void RegularProjectile::SetDefaults() {
    AProjectile::SetDefaults();
    Move(true);
    ClearTrails();
}

void RegularProjectile::FixedUpdate() {
    if (canMove && !alreadyPreDestroyed) Move(false);
}

void RegularProjectile::Move(bool atOnce) {
    engine::Transform* own = GetTransform();
    const engine::Vector3 up = own->Up();
    const float step = speed * engine::Time::FixedDeltaTime();
    const engine::Vector2 delta(up.x * step, up.y * step);
    if (engine::Rigidbody2D* body = mRigidBody.Get()) {
        const engine::Vector2 next = body->Position() + delta;
        // At spawn the body is placed at once; in flight it arrives at the end of the step.
        if (atOnce) {
            body->SetPosition(next);
        } else {
            body->MovePosition(next);
        }
    } else {
        own->SetPosition(own->Position() + engine::Vector3(delta.x, delta.y, 0.0f));
    }
    UpdateVisualPosition();
}

} // namespace quarnis
