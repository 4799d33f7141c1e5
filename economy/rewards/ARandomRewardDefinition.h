#pragma once
// A reward definition with a chance test. In JSON "RM" (the mode) and "Prob" (the probability).

#include "economy/rewards/ARewardDefinition.h"
#include "economy/rewards/IRandomRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

namespace quarnis {

class ARandomRewardDefinition : public ARewardDefinition, public IRandomRewardDefinition {
public:
    // WithoutRandom passes and WeightedChance fails without a draw; a percentage (of 100) or a fraction
    // (of 1) at or above its maximum passes without a draw, else a draw in [0, maximum] must fall
    // strictly below it. A mode outside the enumeration is std::out_of_range.
    bool ShouldPass() override;

    RandomMode GetRandomMode() const override { return _randomMode; }
    void SetRandomMode(RandomMode value) override { _randomMode = value; }
    float Probability() const override { return _probability; }
    void SetProbability(float value) override { _probability = value; }

    template <class V>
    void Fields(V& v) {
        ARewardDefinition::Fields(v);
        v("_randomMode", _randomMode);
        v("_probability", _probability);
    }
    template <class V>
    void JsonMembers(V& v) {
        ARewardDefinition::JsonMembers(v);
        v("RM", _randomMode);
        v("Prob", _probability);
    }

protected:
    ARandomRewardDefinition() = default;
    ARandomRewardDefinition(RandomMode randomMode, float probability)
        : _randomMode(randomMode), _probability(probability) {}

private:
    RandomMode _randomMode = RandomMode::WithoutRandom;
    float _probability = 1.0f;
};

} // namespace quarnis
