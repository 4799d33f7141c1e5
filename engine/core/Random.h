#pragma once
// The engine's global random generator: xorshift128 on four 32-bit words. Deterministic: it starts
// from a fixed seed and returns to it when the statics are reset.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    static constexpr int DefaultSeed = 0x5EED;

    static State GetState();
    static void SetState(const State& state);
    static void InitState(int seed);

    // [min, max): min when they are equal. With min > max the first argument is still the included end
    // and the second the excluded one: (max, min].
    static int Range(int min, int max);
    // [min, max], both ends reachable; the order of the arguments does not matter.
    static float Range(float min, float max);
    // [0, 1], both ends reachable.
    static float Value();

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();

    // Back to DefaultSeed. Registered with engine::Statics.
    static void Reset();

private:
    static std::uint32_t Next();
};

} // namespace engine
