#pragma once
// A random reward definition that rolls an amount between Min and Max. In JSON "RndAmMode", "Min" and
// "Max".

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/RandomAmountMode.h"
#include "economy/rewards/RandomMode.h"

namespace quarnis {

class ABaseRandomAmountRewardDefinition : public ARandomRewardDefinition {
public:
    // Named as its type: inside the class the type is quarnis::RandomAmountMode.
    quarnis::RandomAmountMode RandomAmountMode = quarnis::RandomAmountMode::One;
    int Min = 1;
    int Max = 1;

    // One gives 1; equal ends give Min without a draw; Linear a uniform integer of [Min, Max]; the normal
    // modes a truncated normal over the range, rounded half to even. A mode outside the enumeration is
    // std::out_of_range.
    virtual int GetAmount();

    template <class V>
    void Fields(V& v) {
        ARandomRewardDefinition::Fields(v);
        v("RandomAmountMode", RandomAmountMode);
        v("Min", Min);
        v("Max", Max);
    }
    template <class V>
    void JsonMembers(V& v) {
        ARandomRewardDefinition::JsonMembers(v);
        v("RndAmMode", RandomAmountMode);
        v("Min", Min);
        v("Max", Max);
    }

protected:
    ABaseRandomAmountRewardDefinition() = default;
    ABaseRandomAmountRewardDefinition(int min, int max) : Min(min), Max(max) {}
    ABaseRandomAmountRewardDefinition(int min, int max, RandomMode randomMode, float probability)
        : ARandomRewardDefinition(randomMode, probability), Min(min), Max(max) {}
};

} // namespace quarnis
