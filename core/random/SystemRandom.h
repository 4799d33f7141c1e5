#pragma once
// IRandom over the standard library's seedable generator.

#include "core/random/IRandom.h"

#include "base/runtime/SystemRandom.h"

#include <memory>

namespace quarnis::Vanto::Utils::Helpers::Random {

class SystemRandom final : public IRandom {
public:
    // A clock-seeded generator of its own.
    SystemRandom();
    explicit SystemRandom(std::int32_t seed);
    // Wraps a generator that may be shared with others.
    explicit SystemRandom(std::shared_ptr<base::runtime::SystemRandom> generator);

    std::shared_ptr<base::runtime::SystemRandom> RandomInstance;

    float Next() override { return NextFloat(); }
    bool NextBool() override { return RandomInstance->Next(0, 2) == 1; }
    std::int32_t NextInt() override { return RandomInstance->Next(); }
    std::int32_t NextInt(std::int32_t max) override { return RandomInstance->Next(max); }
    std::int32_t NextInt(std::int32_t min, std::int32_t max) override { return RandomInstance->Next(min, max); }
    // Can be exactly 1 when the double draw rounds up in single precision.
    float NextFloat() override { return static_cast<float>(RandomInstance->NextDouble()); }
    float NextFloat(float max) override { return static_cast<float>(RandomInstance->NextDouble() * max); }
    float NextFloat(float min, float max) override { return min + (max - min) * NextFloat(); }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
