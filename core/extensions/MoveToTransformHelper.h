#pragma once
// The state of a move that follows another transform: a float tween from 0 to 1 sets the progress, and
// each step moves the transform by the fraction of the remaining distance that the step covers, toward
// wherever the destination is now. At progress 1 the transform lands on the destination, however far
// the target has moved meanwhile; a backward step moves nothing.
//
// Once the target is destroyed the move goes on toward the last destination it read.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace quarnis {

class MoveToTransformHelper {
public:
    // Throws std::invalid_argument without a transform or a target.
    MoveToTransformHelper(engine::Transform* transform, engine::Transform* target);
    virtual ~MoveToTransformHelper() = default;

    // The progress already applied.
    float CurrentPos = 0.0f;
    // The moved transform.
    engine::Ref<engine::Transform> Transform;
    // The transform to reach.
    engine::Ref<engine::Transform> Target;

    float GetCurrentPos() const { return CurrentPos; }
    virtual void SetCurrentPos(float value);

    // The destination in world space now, or the last one read once the target is gone (the moved
    // transform's position when it was gone before any was read).
    engine::Vector3 Destination();

protected:
    // The share of the remaining way that a step to `value` covers, in [0, 1].
    float StepFraction(float value) const;
    // Where the destination is, for a live target.
    virtual engine::Vector3 DestinationOf(const engine::Transform& target) const { return target.Position(); }

private:
    engine::Vector3 _lastDestination;
    bool _destinationRead = false;
};

// The move onto a point given in the target's local space.
class MoveToTransformOffsetHelper : public MoveToTransformHelper {
public:
    MoveToTransformOffsetHelper(engine::Transform* transform, engine::Transform* target, engine::Vector3 localOffset)
        : MoveToTransformHelper(transform, target), TargetLocalOffset(localOffset) {}

    engine::Vector3 TargetLocalOffset;

protected:
    engine::Vector3 DestinationOf(const engine::Transform& target) const override {
        return target.TransformPoint(TargetLocalOffset);
    }
};

} // namespace quarnis
