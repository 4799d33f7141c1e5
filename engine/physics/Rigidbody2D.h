#pragma once
// A 2D rigid body: position and rotation (degrees) in the plane, velocities, gravity scale and its
// type. Awake bodies take part in the physics step (engine/physics/Physics2D.h); the step writes their
// transforms after it. Setting the position or rotation moves the body at once; MovePosition and
// MoveRotation act at the next step, where the body arrives at the end of it (a dynamic body is
// still stopped by solids on the way: within the first 2 units and quarter turn of a longer move,
// which the solver cannot make in one step; past those it is placed). A body that is not awake (a
// template's) only records: its moves place it at once.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RigidbodyType2D.h"

#include <cstdint>

namespace engine {

namespace detail {
class PhysicsWorld2D;
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;

    // Read from its transform, which the step writes.
    Vector2 Position() const;
    // Throws std::invalid_argument for a NaN or infinite position; nothing changes then.
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Where the body is to arrive at the end of the next step; the last call before it counts.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type) { _bodyType = type; }
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        _bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }

    // Units per second; degrees per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Layers whose colliders never touch this body's, solid or trigger, whatever the layer matrix
    // says: a body can keep out of one kind of solid (the character out of the enemies, which would
    // shove it) and still meet the walls on another layer.
    std::int32_t ExcludeLayers() const { return _excludeLayers; }
    void SetExcludeLayers(std::int32_t layers);
    bool Excludes(int layer) const { return (static_cast<std::uint32_t>(_excludeLayers) >> layer & 1u) != 0; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "isKinematic", [this] { return IsKinematic(); }, [this](bool k) { SetIsKinematic(k); });
        v("bodyType", _bodyType);
        v("gravityScale", _gravityScale);
        v("excludeLayers", _excludeLayers);
        v("velocity", _velocity);
        v("angularVelocity", _angularVelocity);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld2D;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _gravityScale = 1.0f;
    std::int32_t _excludeLayers = 0;
    // Kept here while the body is not in the world; the world's body holds them once it is.
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    Vector2 _movePosition;
    float _moveRotation = 0.0f;
    bool _hasMovePosition = false;
    bool _hasMoveRotation = false;
    // The body's place in the world, -1 when it is not in it.
    int _slot = -1;
};

} // namespace engine
