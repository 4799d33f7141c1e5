/*
 * Registers the box collider as a type deriving from Collider2D and holds its size setter, which
 * checks both components before storing either.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/physics/PhysicsFieldChecks.h"

#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(BoxCollider2D, "Engine.BoxCollider2D", "Engine", Collider2D);

void BoxCollider2D::SetSize(Vector2 size) {
    if (!physics_fields::IsValidSize(size))
        throw std::invalid_argument("BoxCollider2D: the size must be finite and not negative");
    _size = size;
}

} // namespace engine
