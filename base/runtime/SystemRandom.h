#pragma once
// The system random generator: the game code's Random interface over xoshiro256**. A seed gives the
// same sequence on every platform and build.
// The draws are virtual so that tests can script them.

#include <cstddef>
#include <cstdint>
#include <span>

namespace base::runtime {

class SystemRandom {
public:
    // Seeded from std::random_device.
    SystemRandom();
    explicit SystemRandom(std::int32_t seed);
    virtual ~SystemRandom() = default;

    // [0, INT32_MAX).
    virtual std::int32_t Next();
    // [0, maxValue); 0 when maxValue is 0; a negative maxValue throws std::out_of_range.
    virtual std::int32_t Next(std::int32_t maxValue);
    // [minValue, maxValue); minValue when they are equal; minValue > maxValue throws std::out_of_range.
    virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // [0, 1).
    virtual double NextDouble();
    virtual void NextBytes(std::span<std::uint8_t> buffer);

private:
    void Seed(std::uint64_t seed);
    std::uint64_t NextBits();
    // Uniform in [0, range), range > 0, without modulo bias.
    std::uint64_t Below(std::uint64_t range);

    std::uint64_t _state[4] = {};
};

} // namespace base::runtime
