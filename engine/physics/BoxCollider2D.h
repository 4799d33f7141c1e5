#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsFieldChecks.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;

    Vector2 Size() const { return _size; }
    // Throws std::invalid_argument for a negative or NaN part; nothing changes then.
    void SetSize(Vector2 size);

    ColliderShape2D Shape() const override { return ColliderShape2D::Box; }
    Vector2 ShapeSize() const override { return _size; }

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("size", _size);
        physics_fields::RequireNonNegative(v, "size", _size);
    }

private:
    Vector2 _size{1.0f, 1.0f};
};

} // namespace engine
