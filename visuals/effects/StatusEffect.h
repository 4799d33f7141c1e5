#pragma once
// A plain record of an effect's kind and what is left of it.

#include <cstdint>

namespace quarnis {

enum class StatusEffectType : std::int32_t { Neutral = 0, Positive = 1, Negative = 2 };

struct StatusEffect {
    StatusEffectType EffectType = StatusEffectType::Neutral;
    int UsesLeft = 0;
    int TurnsLeft = 0;

    template <class V>
    void JsonMembers(V& v) {
        v("EffectType", EffectType);
        v("UsesLeft", UsesLeft);
        v("TurnsLeft", TurnsLeft);
    }
};

} // namespace quarnis
