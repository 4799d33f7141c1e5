#pragma once
// The base of effects that change an integer stat.

#include "visuals/effects/AEffect.h"

namespace quarnis {

class AIntStatEffect : public AEffect {
public:
    virtual int ApplyEffectToValue(int toValue) const = 0;
    virtual int GetEffectDiff(int baseValue) const = 0;

protected:
    AIntStatEffect() = default;
    AIntStatEffect(const AIntStatEffect&) = default;
};

} // namespace quarnis
