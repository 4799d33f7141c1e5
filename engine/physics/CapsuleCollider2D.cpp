/*
 * Registers the capsule collider as a type deriving from Collider2D and guards its size; the
 * direction plays no part in that check.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(CapsuleCollider2D, "Engine.CapsuleCollider2D", "Engine", Collider2D);

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (!physics_fields::IsValidSize(size))
        throw std::invalid_argument("CapsuleCollider2D: the size must be finite and not negative");
    _size = size;
}

} // namespace engine
