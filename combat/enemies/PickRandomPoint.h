#pragma once
// Stores a walkable point at a random distance between the two radii around a centre (the tree's
// object when no centre is given), then succeeds. The walkable node nearest a random point can lie
// nearer than the inner radius: the draw is tried kMaxAttempts times, and when no try lies far enough
// the farthest one is stored, with one warning.

#include "combat/enemies/AIUnitMovement.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class PickRandomPoint : public platform::behaviour::Action {
public:
    static constexpr int kMaxAttempts = 30;

    platform::behaviour::SharedVector3 CenterPosition;
    platform::behaviour::SharedFloat RandomInnerRadius = 0.2f;
    platform::behaviour::SharedFloat RandomOuterRadius = 0.4f;
    platform::behaviour::SharedVector3 storePointValue;

    void OnLoad() override;
    platform::behaviour::TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("CenterPosition", CenterPosition);
        v("RandomInnerRadius", RandomInnerRadius);
        v("RandomOuterRadius", RandomOuterRadius);
        v("storePointValue", storePointValue);
    }

private:
    engine::Ref<AIUnitMovement> _unitMovement;
    bool _warned = false;
};

} // namespace quarnis
