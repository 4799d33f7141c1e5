#pragma once
// IRandom over the engine's global random stream; every call moves that shared stream.

#include "core/random/IRandom.h"

#include "engine/core/Random.h"

#include <limits>

namespace quarnis::Vanto::Utils::Helpers::Random {

class EngineRandom final : public IRandom {
public:
    // The smallest positive float, taken off upper bounds because the engine's float draw includes them.
    static constexpr float MaxExclusiveOffset = std::numeric_limits<float>::denorm_min();

    // Reseeds the engine's stream for every user of it.
    void InitState(std::int32_t seed) { engine::Random::InitState(seed); }

    float Next() override { return NextFloat(); }
    bool NextBool() override { return engine::Random::Range(0, 2) == 1; }
    std::int32_t NextInt() override { return engine::Random::Range(0, std::numeric_limits<std::int32_t>::max()); }
    std::int32_t NextInt(std::int32_t max) override { return engine::Random::Range(0, max); }
    std::int32_t NextInt(std::int32_t min, std::int32_t max) override { return engine::Random::Range(min, max); }
    // Can be exactly 1.
    float NextFloat() override { return engine::Random::Range(0.0f, 1.0f); }
    float NextFloat(float max) override { return engine::Random::Range(0.0f, max - MaxExclusiveOffset); }
    float NextFloat(float min, float max) override { return engine::Random::Range(min, max - MaxExclusiveOffset); }
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
