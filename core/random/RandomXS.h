#pragma once
// A self-contained 32-bit xorshift generator (shifts 13, 17, 5). Every draw is computed from the state
// before the step; integer ranges are mapped by multiply-high, without modulo or rejection.

#include "core/random/IRandom.h"

#include <cstdint>

namespace quarnis::Vanto::Utils::Helpers::Random {

class RandomXS final : public IRandom {
public:
    static constexpr std::uint32_t DefaultSeed = 0x6E624EB7u;

    RandomXS() = default;
    // A zero seed (a fixed point of the step) is replaced by DefaultSeed and logged as an error.
    explicit RandomXS(std::uint32_t state);
    void InitState(std::uint32_t seed);

    // Seed 0 becomes DefaultSeed silently; other seeds are taken as their unsigned bit pattern.
    static RandomXS GetNewWithZeroCheck(std::int32_t seed);
    static RandomXS GetNewWithDefaultSeed() { return RandomXS(); }
    // Seeded from a fresh random unique identifier.
    static RandomXS GetNewWithTimeSeed();

    std::uint32_t CurrentState() const { return _state; }

    float Next() override { return NextFloat(); }
    bool NextBool() override { return (Step() & 1u) == 1u; }
    // In [0, 2^31 - 2].
    std::int32_t NextInt() override;
    // In [0, max); 0 when max is 0; a negative max is std::invalid_argument "max must be positive".
    std::int32_t NextInt(std::int32_t max) override;
    // In [min, max); min when equal (the state still advances).
    std::int32_t NextInt(std::int32_t min, std::int32_t max) override;
    // In [0, 1), 2^23 equally spaced outcomes.
    float NextFloat() override;
    float NextFloat(float max) override { return NextFloat() * max; }
    float NextFloat(float min, float max) override { return min + (max - min) * NextFloat(); }

    // In [0, 2^32 - 2].
    std::uint32_t NextUInt() { return Step() - 1u; }
    std::uint32_t NextUInt(std::uint32_t max) { return MultiplyHigh(Step(), max); }
    std::uint32_t NextUInt(std::uint32_t min, std::uint32_t max);
    // Two steps, 52 bits of mantissa; in [0, 1).
    double NextDouble();
    double NextDouble(double max) { return NextDouble() * max; }
    double NextDouble(double min, double max) { return min + (max - min) * NextDouble(); }

private:
    static constexpr std::uint32_t MultiplyHigh(std::uint32_t s, std::uint32_t width) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * width) >> 32);
    }
    // Returns the state before the step and stores the stepped one.
    std::uint32_t Step() {
        const std::uint32_t s = _state;
        std::uint32_t x = s;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        _state = x;
        return s;
    }

    std::uint32_t _state = DefaultSeed;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
