#pragma once
// The shared turn of the rotate tasks: each update they name the rotation they want; within
// `rotationEpsilon` degrees of it they succeed, else the tree's object turns towards it by at most
// the step (degrees per update, not per second) and they run on.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class RotateTowardsTask : public platform::behaviour::Action {
public:
    // Turns only about z, the local +y axis facing the target.
    bool usePhysics2D = false;
    platform::behaviour::SharedFloat rotationEpsilon{0.5f};
    // Ignores the vertical (y) part of the direction.
    platform::behaviour::SharedBool onlyY{false};

protected:
    // The rotation that faces `point` from the tree's object.
    engine::Quaternion Facing(engine::Vector3 point) const;
    platform::behaviour::TaskStatus TurnTowards(engine::Quaternion wanted, float step);
};

} // namespace quarnis
