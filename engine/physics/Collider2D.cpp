/*
 * Ties a collider's life to the physics world: Awake adds it and OnDestroy takes it out. A
 * negative _slot, the starting value, is read as not being in the world, and then there is no
 * attached body and a cast finds nothing.
 */
#include "engine/physics/Collider2D.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Collider2D, "Engine.Collider2D", "Engine", Behaviour);

void Collider2D::Awake() { detail::PhysicsWorld2D::Get().AddCollider(*this); }

void Collider2D::OnDestroy() {
    // Exists is asked first so that Get is not called once the world is gone.
    if (_slot >= 0 && detail::PhysicsWorld2D::Exists()) detail::PhysicsWorld2D::Get().RemoveCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        throw std::invalid_argument("Collider2D: the offset must be finite");
    _offset = offset;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return _slot >= 0 ? detail::PhysicsWorld2D::Get().AttachedBodyOf(*this) : nullptr;
}

int Collider2D::Cast(Vector2 direction, std::span<RaycastHit2D> results, float distance) const {
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y))
        throw std::invalid_argument("Collider2D.Cast: the direction must be finite");
    const float length = direction.Magnitude();
    if (!(length > 0.0f)) throw std::invalid_argument("Collider2D.Cast: the direction must not be zero");
    // Negated so that NaN is refused, while infinity, the default, passes.
    if (!(distance >= 0.0f)) throw std::invalid_argument("Collider2D.Cast: the distance must be 0 or more");
    // Comes after the checks, so bad arguments throw even for a collider outside the world.
    if (_slot < 0) return 0;
    return detail::PhysicsWorld2D::Get().ColliderCast(*this, direction / length, results, distance);
}

} // namespace engine
