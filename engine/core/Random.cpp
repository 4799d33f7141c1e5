/*
 * Steps one shared four-word state and shapes its 32-bit results into integers, floats and points.
 * Each draw goes through Next, so the number and order of calls decide the later values; GetState
 * and SetState let a caller replay a sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Statics.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

Random::State Seeded(int seed) {
    // The Mersenne-twister initialisation step, one word from the previous.
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    // The added 1 keeps the state from being all zero, which Next could never leave: seed 0 gives
    // s1 = 1.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static Random::State state = Seeded(Random::DefaultSeed);
    return state;
}

[[maybe_unused]] const bool registered = [] {
    Statics::Register("engine.Random", [] { Random::Reset(); });
    return true;
}();

} // namespace

Random::State Random::GetState() { return Current(); }
void Random::SetState(const State& state) { Current() = state; }
void Random::InitState(int seed) { Current() = Seeded(seed); }
void Random::Reset() { InitState(DefaultSeed); }

std::uint32_t Random::Next() {
    State& s = Current();
    const std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so the sequence does not advance.
    if (min == max) return min;
    const std::uint32_t r = Next();
    // Widths up to 2^32 - 1 fit in 32 unsigned bits; the sum is done in 64 bits.
    if (min < max) {
        const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + r % width);
    }
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Counts down from min: Range(5, 2) has width 3 and gives 5, 4 or 3.
    return static_cast<int>(static_cast<std::int64_t>(min) - r % width);
}

// Keeps 23 bits, which a float holds exactly; the largest, 8388607, gives 1.
float Random::Value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
    const float t = Value();
    // Weighted sum rather than min + (max - min) * t, so that t = 1 gives max exactly.
    return (1.0f - t) * min + t * max;
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * Mathf::PI;
    // Without the square root, points would crowd at the centre.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * Mathf::PI;
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, so the cube root keeps the density even: 0.125 gives
// 0.5.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

} // namespace engine
