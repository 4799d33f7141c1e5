/*
 * Moves a transform towards a target by covering, at each step, a share of the distance still
 * left. SetCurrentPos asks Destination for the end point and StepFraction for the share, then
 * stores the new progress for the next step.
 */
#include "core/extensions/MoveToTransformHelper.h"

#include "engine/math/Mathf.h"

#include <stdexcept>

namespace quarnis {

MoveToTransformHelper::MoveToTransformHelper(engine::Transform* transform, engine::Transform* target)
    : Transform(transform), Target(target) {
    if (transform == nullptr) throw std::invalid_argument("A move needs the transform it moves");
    if (target == nullptr) throw std::invalid_argument("A move needs the transform it moves to");
}

float MoveToTransformHelper::StepFraction(float value) const {
    const float remaining = 1.0f - CurrentPos;
    // At the end already: stay on the destination going forward, move nothing going back.
    if (remaining == 0.0f) return value >= CurrentPos ? 1.0f : 0.0f;
    // Going from 0.25 to 0.5 covers 0.25 of the remaining 0.75, a third of the distance left. A
    // step backwards clamps to 0 and moves nothing.
    return engine::Mathf::Clamp01((value - CurrentPos) / remaining);
}

engine::Vector3 MoveToTransformHelper::Destination() {
    if (const engine::Transform* target = Target.Get()) {
        _lastDestination = DestinationOf(*target);
        _destinationRead = true;
    } else if (!_destinationRead) {
        // With no target to read from the start, the transform's own position serves as the
        // destination, so the move stays in place.
        if (const engine::Transform* moved = Transform.Get()) _lastDestination = moved->Position();
        _destinationRead = true;
    }
    return _lastDestination;
}

void MoveToTransformHelper::SetCurrentPos(float value) {
    engine::Transform* moved = Transform.Get();
    if (moved == nullptr) return;
    const engine::Vector3 destination = Destination();
    const float f = StepFraction(value);
    const engine::Vector3 position = moved->Position();
    // The last step lands exactly, without the rounding of position + (destination - position).
    moved->SetPosition(f >= 1.0f ? destination : position + (destination - position) * f);
    // Stored last, because StepFraction needs the progress of the previous step.
    CurrentPos = value;
}

} // namespace quarnis
