#pragma once
// An effect that lasts a number of turns. JSON "EffExpirTurn" with "RT".

#include "visuals/effects/AEffectExpiration.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace quarnis {

class TurnsEffectExpiration : public AEffectExpiration {
public:
    std::int16_t RemainingTurns = 0;

    TurnsEffectExpiration() = default;
    explicit TurnsEffectExpiration(std::int16_t remainingTurns) : RemainingTurns(remainingTurns) {}

    bool IsExpired() const override { return RemainingTurns < 1; }
    std::shared_ptr<AEffectExpiration> GetCopy() const override {
        return std::make_shared<TurnsEffectExpiration>(RemainingTurns);
    }
    // Stops at the counter's lowest value: wrapping would bring an expired effect back.
    void CountDown() {
        if (RemainingTurns > std::numeric_limits<std::int16_t>::min()) --RemainingTurns;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("RT", RemainingTurns);
    }
};

} // namespace quarnis
