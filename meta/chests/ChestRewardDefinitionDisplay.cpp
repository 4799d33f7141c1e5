/*
 * Draws a chest reward by passing the chest's drop to the multi reward display it derives from.
 * CanDisplay accepts the definitions, DropOf steps from a definition to its chest's drop, and both
 * display methods hand that drop to the base. They differ on a wrong type: DisplayRewardDefinition
 * passes null on, while DisplayDefinition throws.
 */
#include "meta/chests/ChestRewardDefinitionDisplay.h"

#include "meta/chests/ChestRewardDefinition.h"

#include "economy/rewards/MultiRewardDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestRewardDefinitionDisplay, "Quarnis.ChestRewardDefinitionDisplay", "Quarnis",
                     MultiRewardDefinitionDisplay);

namespace {

// Null without a chest or without a drop in it. The chest still owns the result, so the pointer is
// good only while the definition keeps that chest.
const IRewardDefinition* DropOf(const ChestRewardDefinition& definition) {
    const std::shared_ptr<Chest>& chest = definition.ChestDefinition();
    return chest ? chest->ChestDropDefinition.get() : nullptr;
}

} // namespace

bool ChestRewardDefinitionDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const ChestRewardDefinition*>(definition) != nullptr;
}

void ChestRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    const auto* chest = dynamic_cast<const ChestRewardDefinition*>(definition);
    const IRewardDefinition* drop = chest ? DropOf(*chest) : nullptr;
    MultiRewardDefinitionDisplay::DisplayRewardDefinition(dynamic_cast<const MultiRewardDefinition*>(drop),
                                                          totalWeight);
}

void ChestRewardDefinitionDisplay::DisplayDefinition(const IRewardDefinition* definition,
                                                     engine::Transform* parentContainer,
                                                     const RewardDefinitionDisplayPresetList& presets,
                                                     float totalWeight) {
    const auto* chest = dynamic_cast<const ChestRewardDefinition*>(definition);
    if (chest == nullptr) throw engine::InvalidCastException("Specified cast is not valid.");
    MultiRewardDefinitionDisplay::DisplayDefinition(DropOf(*chest), parentContainer, presets, totalWeight);
}

} // namespace quarnis
