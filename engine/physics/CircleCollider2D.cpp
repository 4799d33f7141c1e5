/*
 * Registers the circle collider type and guards its radius setter.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(CircleCollider2D, "Engine.CircleCollider2D", "Engine", Collider2D);

void CircleCollider2D::SetRadius(float radius) {
    // The negated comparison also catches NaN; infinity passes it and needs isfinite.
    if (!(radius >= 0.0f) || !std::isfinite(radius))
        throw std::invalid_argument("CircleCollider2D: the radius must be a finite number of 0 or more");
    _radius = radius;
}

} // namespace engine
