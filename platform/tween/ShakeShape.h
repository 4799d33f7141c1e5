#pragma once
// The shape of a shake: a path through N = max(2, round(vibrato × duration)) legs of equal time that
// leaves the start value, visits N - 1 random points and comes back to the exact start value.
//
// Point j (1 .. N - 1) is strength × direction_j × length_j (per axis, so no axis passes its strength).
// direction_1 is a random unit vector; each later one is the reverse of the one before, turned by a
// random angle up to `randomness` degrees about a random axis (Full), or up to a quarter of it
// (Harmonic). length_j is random in [0.5, 1] (Full) or 1 (Harmonic), times (1 - j / N) with fade-out.
// The random numbers come from a seed the shake draws from the engine's random generator when it is
// made, hashed with the point's index, so a seeded run repeats and a frame allocates nothing.

#include "engine/math/Vector3.h"
#include "platform/tween/ShakeRandomnessMode.h"

#include <cstdint>

namespace platform::tween::detail {

struct ShakeShape {
    struct Settings {
        engine::Vector3 strength;
        int vibrato = 10;
        float duration = 1.0f;
        float randomness = 90.0f;
        bool fadeOut = true;
        ShakeRandomnessMode mode = ShakeRandomnessMode::Full;
        std::uint64_t seed = 0;
    };

    // A seed drawn from the engine's random generator.
    static std::uint64_t DrawSeed();
    static engine::Vector3 Offset(const Settings& settings, float progress);
};

} // namespace platform::tween::detail
