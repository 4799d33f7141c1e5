#pragma once
// A 3D collision as its listeners receive it: the other object and the contact points, first first.
// The 3D physics step does not run yet; CollisionEvents raises its start on an object's components.

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class SceneObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
};

struct Collision {
    SceneObject* other = nullptr;
    std::vector<ContactPoint> contacts;
};

// Implemented by components that want to hear of a 3D collision starting on their object.
class ICollisionEnterHandler {
public:
    virtual ~ICollisionEnterHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

struct CollisionEvents {
    // Calls OnCollisionEnter on every enabled handler component of an object active in the hierarchy,
    // in component order.
    static void RaiseCollisionEnter(SceneObject& object, const Collision& collision);
};

} // namespace engine
