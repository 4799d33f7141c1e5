/*
 * Serves rewards by their position in the designer list, either as definitions or as instances
 * created on request. Both instance methods go through GetRewardDefinitionAt, so its range check
 * covers them too.
 */
#include "meta/offers/DiminishingTimedOfferDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ADiminishingTimedOfferDefinition, "Quarnis.ADiminishingTimedOfferDefinition", "Quarnis",
                     AOfferDefinition)
    .Abstract();
ENGINE_REGISTER_TYPE(DiminishingTimedOfferDefinition, "Quarnis.DiminishingTimedOfferDefinition", "Quarnis",
                     ADiminishingTimedOfferDefinition);

std::shared_ptr<IRewardDefinition> DiminishingTimedOfferDefinition::GetRewardDefinitionAt(int index) const {
    // With three rewards, 0 to 2 pass, while -1 and 3 give null. The test must precede the cast,
    // which would turn a negative index into a huge one.
    if (index < 0 || index >= GetRewardCount()) return nullptr;
    return Rewards[static_cast<std::size_t>(index)];
}

std::shared_ptr<IRewardInstance> DiminishingTimedOfferDefinition::GetRewardInstanceAt(int index,
                                                                                      bool noConditionalCheck) {
    const std::shared_ptr<IRewardDefinition> definition = GetRewardDefinitionAt(index);
    return definition ? definition->CreateReward(noConditionalCheck) : nullptr;
}

bool DiminishingTimedOfferDefinition::TryCreateRewardInstanceAt(int index, std::shared_ptr<IRewardInstance>& instance) {
    // Cleared first, so a bad index or an empty entry cannot leave the caller holding an earlier
    // instance.
    instance = nullptr;
    const std::shared_ptr<IRewardDefinition> definition = GetRewardDefinitionAt(index);
    return definition && definition->TryCreateReward(instance);
}

} // namespace quarnis
