#pragma once
// The one interface every framework draw goes through, so that a draw can run on the engine's shared
// stream, a private reproducible stream or the standard generator. Integer ranges are half-open.

#include <cstdint>

namespace quarnis::Vanto::Utils::Helpers::Random {

class IRandom {
public:
    virtual ~IRandom() = default;
    // Alias of NextFloat().
    virtual float Next() = 0;
    virtual bool NextBool() = 0;
    virtual std::int32_t NextInt() = 0;
    virtual std::int32_t NextInt(std::int32_t max) = 0;
    virtual std::int32_t NextInt(std::int32_t min, std::int32_t max) = 0;
    virtual float NextFloat() = 0;
    virtual float NextFloat(float max) = 0;
    virtual float NextFloat(float min, float max) = 0;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
