#pragma once
// How a shake picks the direction of each swing.

namespace platform::tween {

enum class ShakeRandomnessMode {
    Full = 0,     // any direction within `randomness` degrees of the reverse of the last swing
    Harmonic = 1, // closer to a plain back-and-forth: a quarter of that spread, every swing at full length
};

} // namespace platform::tween
