/*
 * Seeds the generator and maps its raw 32-bit states to ranged integers and floating-point values.
 * Seeding keeps the state away from zero; each draw then goes through Step, so results depend on
 * the seed and the order of calls. Bounds are checked before stepping, so a rejected call leaves
 * the sequence untouched.
 */
#include "core/random/RandomXS.h"

#include "base/runtime/Guid.h"
#include "engine/core/Log.h"

#include <bit>
#include <stdexcept>

namespace quarnis::Vanto::Utils::Helpers::Random {

namespace {
void CheckMinMax(bool maxBelowMin) {
    if (maxBelowMin) throw std::invalid_argument("min must be less than or equal to max");
}
} // namespace

RandomXS::RandomXS(std::uint32_t state) { InitState(state); }

void RandomXS::InitState(std::uint32_t seed) {
    if (seed == 0) {
        engine::Log::Error("[RandomXS] Seed must be non-zero, applying default seed");
        seed = DefaultSeed;
    }
    _state = seed;
}

RandomXS RandomXS::GetNewWithZeroCheck(std::int32_t seed) {
    return RandomXS(seed == 0 ? DefaultSeed : std::bit_cast<std::uint32_t>(seed));
}

RandomXS RandomXS::GetNewWithTimeSeed() {
    // The 128 bits are folded through the identifier's hash, then its two 32-bit halves.
    const std::uint64_t hash = base::runtime::Guid::NewGuid().Hash();
    return GetNewWithZeroCheck(std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32))));
}

std::int32_t RandomXS::NextInt() { return static_cast<std::int32_t>(MultiplyHigh(Step(), 0x7FFFFFFFu)); }

std::int32_t RandomXS::NextInt(std::int32_t max) {
    if (max < 0) throw std::invalid_argument("max must be positive");
    return static_cast<std::int32_t>(MultiplyHigh(Step(), static_cast<std::uint32_t>(max)));
}

std::int32_t RandomXS::NextInt(std::int32_t min, std::int32_t max) {
    CheckMinMax(max < min);
    // Unsigned subtraction holds widths beyond the signed range. For min -5 and max 5 the width is
    // 10; a state of 0x80000000 gives offset 5, so the result is 0.
    const std::uint32_t width = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + MultiplyHigh(Step(), width));
}

// The top 23 bits fill the mantissa under the exponent of 1.0, giving [1, 2) before the
// subtraction.
float RandomXS::NextFloat() { return std::bit_cast<float>(0x3F800000u | (Step() >> 9)) - 1.0f; }

std::uint32_t RandomXS::NextUInt(std::uint32_t min, std::uint32_t max) {
    CheckMinMax(max < min);
    return min + MultiplyHigh(Step(), max - min);
}

double RandomXS::NextDouble() {
    const std::uint32_t s0 = Step();
    const std::uint32_t s1 = Step();
    const std::uint64_t high = 0x3FF00000u | (s0 >> 12);
    // The 12 bits of s0 that the high word drops are mixed into the top here.
    const std::uint64_t low = s1 ^ (s0 << 20);
    return std::bit_cast<double>((high << 32) | low) - 1.0;
}

} // namespace quarnis::Vanto::Utils::Helpers::Random
