/*
 * Turns progress into a scale vector by linear interpolation over the ranges that the mode
 * selects.
 */
#include "visuals/animation/ScaleSettings.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

engine::Vector3 ScaleSettings::ScaleAt(float t, engine::Vector3 current) const {
    auto lerp = [t](engine::Vector2 range) { return range.x + (range.y - range.x) * t; };
    switch (_ScaleMode) {
    // The y of the current scale is kept; z follows x.
    case ScaleMode::x: {
        const float sx = lerp(ScaleRangeX);
        return {sx, current.y, sx};
    }
    // Here x is kept and z follows y.
    case ScaleMode::y: {
        const float sy = lerp(ScaleRangeY);
        return {current.x, sy, sy};
    }
    case ScaleMode::Separately: {
        const float sy = lerp(ScaleRangeY);
        return {lerp(ScaleRangeX), sy, sy};
    }
    // Together, and also any stored number outside the enum.
    default: {
        const float s = lerp(ScaleRange);
        return {s, s, s};
    }
    }
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
