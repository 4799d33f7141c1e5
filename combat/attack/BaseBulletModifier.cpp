/*
 * Tests the contact's layer against the mask; a null contact or a layer inside it leaves
 * AlreadyHit as it was.
 */
#include "combat/attack/BaseBulletModifier.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace quarnis {

void BaseBulletModifier::ModifyHit(engine::Collider2D* collision, AProjectile& projectile) {
    if (collision == nullptr) return;
    if (!mask.Contains(collision->GetSceneObject()->Layer())) projectile.AlreadyHit = true;
}

} // namespace quarnis
