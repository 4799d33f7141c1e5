#pragma once
// Turns the unit towards an object, or to fixed Euler angles without one, with a step per update that
// goes from the near step at the near distance to the far step at the far distance. Without an
// object the near step serves.

#include "combat/enemies/RotateTowardsTask.h"

namespace quarnis {

class RotateTowardsByDistance : public RotateTowardsTask {
public:
    platform::behaviour::SharedSceneObject target;
    platform::behaviour::SharedVector3 targetRotation;
    // Degrees per update at the near (x) and far (y) distances.
    platform::behaviour::SharedVector2 MinMaxLookRotation;
    // The near (x) and far (y) distances.
    platform::behaviour::SharedVector2 MinMaxDistance;

    platform::behaviour::TaskStatus OnUpdate() override;
    // The step for a target at that distance.
    float Step(float distance) const;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("usePhysics2D", usePhysics2D);
        v("rotationEpsilon", rotationEpsilon);
        v("onlyY", onlyY);
        v("target", target);
        v("targetRotation", targetRotation);
        v("MinMaxLookRotation", MinMaxLookRotation);
        v("MinMaxDistance", MinMaxDistance);
    }
};

} // namespace quarnis
