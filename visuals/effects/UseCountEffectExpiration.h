#pragma once
// An effect that lasts a number of uses. JSON "EffExpirUse" with "RT".

#include "visuals/effects/AEffectExpiration.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace quarnis {

class UseCountEffectExpiration : public AEffectExpiration {
public:
    std::int16_t RemainingUses = 0;

    UseCountEffectExpiration() = default;
    explicit UseCountEffectExpiration(std::int16_t remainingUses) : RemainingUses(remainingUses) {}

    bool IsExpired() const override { return RemainingUses < 1; }
    std::shared_ptr<AEffectExpiration> GetCopy() const override {
        return std::make_shared<UseCountEffectExpiration>(RemainingUses);
    }
    // Stops at the counter's lowest value: wrapping would bring an expired effect back.
    void CountDown() {
        if (RemainingUses > std::numeric_limits<std::int16_t>::min()) --RemainingUses;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("RT", RemainingUses);
    }
};

} // namespace quarnis
