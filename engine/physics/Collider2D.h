#pragma once
// The base of the 2D colliders: an offset, a trigger flag, the enabled flag of a behaviour and the
// layer of its object. A collider belongs to the nearest rigid body among its object and its parents,
// else it is static. Changes of shape, flags, layer or transform apply at the next physics step.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsFieldChecks.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <span>

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld2D;
}

// The kind of a collider's shape, for the physics world.
enum class ColliderShape2D { Circle, Box, Capsule };

class Collider2D : public Behaviour {
public:
    Vector2 Offset() const { return _offset; }
    // Throws std::invalid_argument for a NaN or infinite offset.
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The body this collider was attached to at the last step, or nullptr.
    Rigidbody2D* AttachedRigidbody() const;

    // Casts this collider's shape, as it stood at the last step, along `direction` up to `distance`
    // into `results` (nearest first; at most results.size()); returns the number of hits. The
    // colliders of its own body (or itself, when it has none) are skipped; the layer collision matrix,
    // ignored pairs and both query settings apply. Throws std::invalid_argument for a zero or NaN
    // direction or a negative distance.
    int Cast(Vector2 direction, std::span<RaycastHit2D> results,
             float distance = std::numeric_limits<float>::infinity()) const;

    virtual ColliderShape2D Shape() const = 0;
    // The shape's two sizes in the collider's own space: radius and 0 for a circle, width and height
    // for a box and a capsule.
    virtual Vector2 ShapeSize() const = 0;
    // Only capsules: whether the round ends are up and down.
    virtual bool IsVerticalCapsule() const { return true; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool e) { SetEnabled(e); });
        v("isTrigger", _isTrigger);
        v("offset", _offset);
        physics_fields::RequireFinite(v, "offset", _offset);
    }

protected:
    Collider2D() = default;

    void Awake() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld2D;
    friend class Physics2D;

    Vector2 _offset;
    bool _isTrigger = false;
    // Creation order in the world; pairs and callbacks are ordered by it.
    std::uint64_t _sequence = 0;
    int _slot = -1;
};

} // namespace engine
