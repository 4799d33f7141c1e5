#pragma once
// The shape of a punch: from the start value toward the punch and back, in swings that die out.
//
// With progress x from 0 to 1 and S = max(1, round(vibrato × duration)) half-swings, the offset is
//     punch × (1 - x) × w(x),  w(x) = sin(pi × S × x), multiplied by the elasticity where it is negative.
// So the first swing goes toward the punch, every back-swing is scaled by the elasticity (0: it never
// passes the start), the offset never leaves the punch's extent (|offset| <= |punch| per axis), and it
// is exactly zero at x = 1 and after: the punch ends on the exact start value.

#include "engine/math/Vector3.h"

namespace platform::tween::detail {

struct PunchShape {
    static int HalfSwings(int vibrato, float duration);
    // `elasticity` is clamped to [0, 1].
    static engine::Vector3 Offset(engine::Vector3 punch, float progress, int halfSwings, float elasticity);
};

} // namespace platform::tween::detail
