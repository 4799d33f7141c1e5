/*
 * Moves a projectile within the plane, through its physics body if there is one.
 */
#include "combat/attack/ProjectileBody.h"

#include "combat/attack/AProjectile.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace quarnis {

void PlaceProjectile(AProjectile& projectile, engine::Vector3 position) {
    if (engine::Rigidbody2D* body = projectile.mRigidBody.Get()) {
        body->SetPosition(engine::Vector2(position.x, position.y));
        return;
    }
    // The transform needs three coordinates, so its own z is written back and the z of the given
    // point is ignored.
    engine::Transform* own = projectile.GetTransform();
    own->SetPosition(engine::Vector3(position.x, position.y, own->Position().z));
}

} // namespace quarnis
