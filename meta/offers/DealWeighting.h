#pragma once
// What deals and deal packs share: availability by an optional condition, and a weight that starts at
// the base weight and passes each modifier of the list in order.

#include "combat/units/BaseValueModifier.h"

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <vector>

namespace quarnis {

struct DealWeighting {
    using ModifierList = std::vector<std::shared_ptr<AFloatValueModifier>>;

    // True without a condition.
    static bool IsAvailable(const std::shared_ptr<ICondition>& condition) {
        return !condition || condition->Evaluate();
    }
    // Empty entries change nothing.
    static float Weigh(float baseWeight, const ModifierList& modifiers) {
        float weight = baseWeight;
        for (const std::shared_ptr<AFloatValueModifier>& modifier : modifiers)
            if (modifier) modifier->Modify(weight);
        return weight;
    }
};

} // namespace quarnis
