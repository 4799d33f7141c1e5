#pragma once
// The state of a following move along a sideways arc: a point on the straight path (the pure
// position) follows the destination as the plain move would, and the transform is placed beside it,
// across the path and the forward vector, at a height that rises from 0 to the amplitude at half
// progress and falls back to 0 at the end. A forward vector parallel to the path gives no side, so the
// move is straight. With rotate the transform faces its direction of travel.

#include "core/extensions/MoveToTransformHelper.h"

#include "engine/math/Vector3.h"

namespace quarnis {

class MoveToTransformParabolaHelper final : public MoveToTransformOffsetHelper {
public:
    // The pure position starts at the moved transform's world position.
    MoveToTransformParabolaHelper(engine::Transform* transform, engine::Transform* target, engine::Vector3 localOffset,
                                  engine::Vector3 forwardVector, float normalAmplitude, bool rotate);

    float NormalAmplitude = 0.0f;

    void SetCurrentPos(float value) override;

    // The point on the straight path.
    engine::Vector3 PurePosition() const { return _purePosition; }

private:
    engine::Vector3 _purePosition;
    engine::Vector3 _forwardVector;
    bool _rotate = false;
};

} // namespace quarnis
