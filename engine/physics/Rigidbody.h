#pragma once
// A 3D rigid body: its position and rotation, and the kinematic moves asked of it. No physics runs
// yet: a move places the body at once and writes its object's transform, as the physics step would
// after it.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody : public Component {
public:
    Rigidbody() = default;

    // Read from its transform.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    void MovePosition(Vector3 position) { SetPosition(position); }
    void MoveRotation(Quaternion rotation) { SetRotation(rotation); }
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
