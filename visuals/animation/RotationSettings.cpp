/*
 * Maps progress linearly onto degrees, between two ends that depend on AngleSettings.
 */
#include "visuals/animation/RotationSettings.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

float RotationSettings::Angle(float t) const {
    float from = 0.0f;
    float to = ReverseRotation ? -360.0f : 360.0f;
    // Range 90 to -90 with shift 10 runs from 100 to -80.
    if (AngleSettings) {
        from = AngleRange.x + AngleShift;
        to = AngleRange.y + AngleShift;
    }
    return from + (to - from) * t;
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
