/*
 * Feeds a fixed step and a point, read again at each update, into the shared turn, so a point that
 * changes is followed.
 */
#pragma once
// Turns the unit towards a point by `maxLookAtRotationDelta` degrees per update.

#include "combat/enemies/RotateTowardsTask.h"

namespace quarnis {

class RotateTowardsVector3 : public RotateTowardsTask {
public:
    // At 1 and the default epsilon, a quarter turn takes 90 turning updates and the 91st succeeds.
    platform::behaviour::SharedFloat maxLookAtRotationDelta{1.0f};
    platform::behaviour::SharedVector3 targetPoint;

    platform::behaviour::TaskStatus OnUpdate() override {
        return TurnTowards(Facing(targetPoint.Value()), maxLookAtRotationDelta.Value());
    }

    template <class V>
    void Fields(V& v) {
        // RotateTowardsTask declares no Fields, so its three fields are listed here by hand; a
        // field added there has to be added here too.
        Action::Fields(v);
        v("usePhysics2D", usePhysics2D);
        v("rotationEpsilon", rotationEpsilon);
        v("maxLookAtRotationDelta", maxLookAtRotationDelta);
        v("onlyY", onlyY);
        v("targetPoint", targetPoint);
    }
};

} // namespace quarnis
