#pragma once
// A capsule: a box of the given size whose two ends along its direction are half circles (a vertical
// capsule of size (1, 2) is a circle of radius 0.5 drawn out to a height of 2). A capsule no longer
// than it is wide is a circle.

#include "base/runtime/EnumReflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsFieldChecks.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
PLATFORM_REFLECT_ENUM(CapsuleDirection2D, Vertical, Horizontal);

class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() = default;

    Vector2 Size() const { return _size; }
    // Throws std::invalid_argument for a negative or NaN part; nothing changes then.
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction) { _direction = direction; }

    ColliderShape2D Shape() const override { return ColliderShape2D::Capsule; }
    Vector2 ShapeSize() const override { return _size; }
    bool IsVerticalCapsule() const override { return _direction == CapsuleDirection2D::Vertical; }

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("size", _size);
        physics_fields::RequireNonNegative(v, "size", _size);
        v("direction", _direction);
    }

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

} // namespace engine
