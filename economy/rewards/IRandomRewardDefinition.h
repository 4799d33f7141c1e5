#pragma once
// A reward definition with a chance test: its mode and its probability (a percentage, a fraction or a
// weight, by mode).

#include "economy/rewards/RandomMode.h"

namespace quarnis {

class IRandomRewardDefinition {
public:
    virtual ~IRandomRewardDefinition() = default;
    virtual RandomMode GetRandomMode() const = 0;
    virtual void SetRandomMode(RandomMode value) = 0;
    virtual float Probability() const = 0;
    virtual void SetProbability(float value) = 0;
};

} // namespace quarnis
