/*
 * Describes a circle by a single radius, which it offers through the virtual shape methods of
 * Collider2D and to visitors through Fields.
 */
#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsFieldChecks.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;

    float Radius() const { return _radius; }
    // Throws std::invalid_argument for a negative or NaN radius; nothing changes then.
    void SetRadius(float radius);

    ColliderShape2D Shape() const override { return ColliderShape2D::Circle; }
    Vector2 ShapeSize() const override { return {_radius, 0.0f}; }

    template <class V>
    void Fields(V& v) {
        // The base goes first, so visitors meet enabled, isTrigger and offset before radius.
        Collider2D::Fields(v);
        v("radius", _radius);
        physics_fields::RequireNonNegative(v, "radius", _radius);
    }

private:
    float _radius = 0.5f;
};

} // namespace engine
