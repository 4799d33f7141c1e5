/*
 * Moves a transform along a sideways arc toward a destination that may itself move. Each call
 * advances the pure position on the straight path and then derives the placed position from it, so
 * the sideways height never feeds back into the path.
 */
#include "core/extensions/MoveToTransformParabolaHelper.h"

#include "engine/math/Quaternion.h"

namespace quarnis {

MoveToTransformParabolaHelper::MoveToTransformParabolaHelper(engine::Transform* transform, engine::Transform* target,
                                                             engine::Vector3 localOffset, engine::Vector3 forwardVector,
                                                             float normalAmplitude, bool rotate)
    : MoveToTransformOffsetHelper(transform, target, localOffset), NormalAmplitude(normalAmplitude),
      _purePosition(transform->Position()), _forwardVector(forwardVector), _rotate(rotate) {}

void MoveToTransformParabolaHelper::SetCurrentPos(float value) {
    engine::Transform* moved = Transform.Get();
    if (moved == nullptr) return;
    const engine::Vector3 destination = Destination();
    const float f = StepFraction(value);
    const engine::Vector3 before = _purePosition;
    _purePosition = f >= 1.0f ? destination : before + (destination - before) * f;

    const engine::Vector3 side = engine::Vector3::Cross(destination - before, _forwardVector).Normalized();
    // Maps progress to [-1, 1] so that the height forms a parabola: at 0.25 arc is -0.5 and the
    // height 0.75 of the amplitude, at 0.5 it is the full amplitude.
    const float arc = 2.0f * value - 1.0f;
    const float height = (1.0f - arc * arc) * NormalAmplitude;

    const engine::Vector3 previous = moved->Position();
    const engine::Vector3 next = _purePosition + side * height;
    moved->SetPosition(next);
    // A step that does not move leaves the rotation as it is.
    if (_rotate && (next - previous).SqrMagnitude() > 0.0f)
        moved->SetRotation(engine::Quaternion::LookRotation(next - previous));
    // Stored last because StepFraction needs the progress from before this step.
    CurrentPos = value;
}

} // namespace quarnis
