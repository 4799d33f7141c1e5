#pragma once
// A 2D rigid body: its position and rotation (degrees) in the plane, and the kinematic moves asked of
// it. No physics runs yet: a move places the body at once and writes its object's transform, as the
// physics step would after it.

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;

    // Read from its transform.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    void MovePosition(Vector2 position) { SetPosition(position); }
    void MoveRotation(float degrees) { SetRotation(degrees); }
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }

    template <class V>
    void Fields(V& v) {
        v("isKinematic", _isKinematic);
    }

private:
    bool _isKinematic = false;
};

} // namespace engine
