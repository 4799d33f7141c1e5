/*
 * Turns a reward definition into displays under a container, recursing through nested definitions.
 * The static build picks a preset, and a template that is itself a container lays out the
 * children, each of which goes back through the same build by way of DisplaySubDefinition.
 * Children drawn by weight are held back until their weights are summed, because each needs the
 * final sum to show its share. Release undoes this for the display's own containers; children
 * placed in a caller's container are left to that caller.
 */
#include "economy/ui/MultiRewardDefinitionDisplay.h"

#include "economy/ui/ABaseRewardDefinitionDisplay.h"

#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/IRewardDefinition.h"

#include "engine/templates/Instantiate.h"

namespace quarnis {

// The first matching preset wins, so the order of the list decides between presets that can show
// the same definition. The result covers this level alone: a child that no preset can show does
// not turn it false.
bool MultiRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition,
                                                           engine::Transform* parentContainer,
                                                           const RewardDefinitionDisplayPresetList& presets,
                                                           float totalWeight) {
    RewardDefinitionDisplayPreset* preset = nullptr;
    for (const auto& candidate : presets) {
        if (candidate && candidate->CanDisplayRewardDefinition(definition)) {
            preset = candidate.get();
            break;
        }
    }
    if (preset == nullptr) return false;
    ABaseRewardDefinitionDisplay* templateDisplay = preset->GetRewardDefinitionDisplayInTemplate();
    if (templateDisplay == nullptr) return false;

    // Three cases: a plain display is taken from the preset; a container that needs an instance is
    // taken likewise and then filled; any other container works through the template's own
    // component, so its children land directly in parentContainer with no object of their own
    // level between.
    ABaseRewardDefinitionDisplay* display = nullptr;
    if (auto* templateContainer = dynamic_cast<IRewardDefinitionDisplayContainer*>(templateDisplay)) {
        IRewardDefinitionDisplayContainer* container = templateContainer;
        display = templateDisplay;
        if (templateContainer->ShouldCreateInstance()) {
            display = preset->GetRewardDefinitionDisplay(parentContainer, false);
            container = dynamic_cast<IRewardDefinitionDisplayContainer*>(display);
            // Also covers a preset that returned no display, since the cast of null gives null.
            if (container == nullptr) return false;
        }
        // Declared here so that a nested list placed in it lives until the whole subtree is built.
        RewardDefinitionDisplayPresetList storage;
        container->DisplayDefinition(definition, parentContainer,
                                     preset->GetDisplayPresetsForNestedDisplays(presets, storage), totalWeight);
    } else {
        display = preset->GetRewardDefinitionDisplay(parentContainer, false);
        if (display == nullptr) return false;
    }
    // Runs after the children are built, for the template's own display as well as for an
    // instance.
    display->SetRewardDefinition(definition, totalWeight);
    return true;
}

void MultiRewardDefinitionDisplay::ReleaseToPool(engine::Transform& parent) {
    // Walks backwards because a released display may leave the parent, which would shift the
    // children after it.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        // One release may remove more than one child, so the index is checked again against the
        // present count.
        if (i >= parent.ChildCount()) continue;
        if (auto* display = parent.GetChild(i)->GetSceneObject()->GetComponent<ABaseRewardDefinitionDisplay>())
            display->ReleaseToPool();
    }
}

bool MultiRewardDefinitionDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const MultiRewardDefinition*>(definition) != nullptr;
}

bool MultiRewardDefinitionDisplay::ShouldCreateInstance() const {
    return CustomMainTransform.IsAlive() || CustomWeightedTransform.IsAlive();
}

void MultiRewardDefinitionDisplay::DisplayDefinition(const IRewardDefinition* definition,
                                                     engine::Transform* parentContainer,
                                                     const RewardDefinitionDisplayPresetList& presets,
                                                     float totalWeight) {
    if (const auto* multi = dynamic_cast<const MultiRewardDefinition*>(definition))
        DisplayDefinition(*multi, parentContainer, presets, totalWeight);
}

void MultiRewardDefinitionDisplay::DisplayDefinition(const MultiRewardDefinition& definition,
                                                     engine::Transform* parentContainer,
                                                     const RewardDefinitionDisplayPresetList& presets,
                                                     float totalWeight) {
    // Without a custom container the children become siblings under the caller's container.
    engine::Transform* mainContainer = CustomMainTransform ? CustomMainTransform.Get() : parentContainer;
    // Allocates only when there are weighted children.
    WeightedRewards weighted;
    float weightSum = 0.0f;
    if (definition.RewardDefinitions) {
        for (const auto& child : *definition.RewardDefinitions) {
            const auto* random = dynamic_cast<const ARandomRewardDefinition*>(child.get());
            // Children with a fixed or independent chance are shown at once with a total weight of
            // 0; the weighted ones wait for the sum.
            if (random == nullptr || random->GetRandomMode() != RandomMode::WeightedChance) {
                // A weighted child with no positive weight is left out of both the list and the
                // sum.
                DisplaySubDefinition(child.get(), mainContainer, presets, 0.0f);
            } else if (random->Probability() > 0.0f) {
                weighted.push_back(child.get());
                weightSum += random->Probability();
            }
        }
    }
    AToggleableBehaviour* weightedToggle = WeightedContainerToggle.Get();
    if (!weighted.empty()) {
        if (weightedToggle) weightedToggle->SetState(true);
        // Scales the sum so that a child's share becomes its overall chance. With child weights 1
        // and 3 the sum is 4; if this definition weighs 2 out of 10, the sum becomes 4 * 10 / 2 =
        // 20, and the first child shows 1 / 20 = 5%, which is 2 / 10 times 1 / 4.
        if (UseNestedWeights && definition.GetRandomMode() == RandomMode::WeightedChance)
            weightSum *= totalWeight / definition.Probability();
        DisplayWeightedRewards(weighted, presets,
                               CustomWeightedTransform ? CustomWeightedTransform.Get() : parentContainer, weightSum);
    } else if (weightedToggle) {
        // Switched off explicitly, as a reused display may still have it on from an earlier
        // reward.
        weightedToggle->SetState(false);
    }
    if (AToggleableBehaviour* toggle = ProbabilityToggle.Get()) toggle->SetState(ShouldCreateInstance());
}

void MultiRewardDefinitionDisplay::DisplayWeightedRewards(const WeightedRewards& weightedRewards,
                                                          const RewardDefinitionDisplayPresetList& availableDisplays,
                                                          engine::Transform* parentContainer, float totalWeight) {
    // The divider goes in before every reward but the first, so three rewards get two dividers. It
    // is created before the reward's display to keep the sibling order.
    for (std::size_t i = 0; i < weightedRewards.size(); ++i) {
        if (i > 0 && WeightedDivider) {
            engine::SceneObject* divider = engine::Instantiate(WeightedDivider.Get(), parentContainer, false);
            // Only the own weighted container is emptied on release.
            if (parentContainer != nullptr && parentContainer == CustomWeightedTransform.Get())
                _dividers.emplace_back(divider);
        }
        DisplaySubDefinition(weightedRewards[i], parentContainer, availableDisplays, totalWeight);
    }
}

bool MultiRewardDefinitionDisplay::DisplaySubDefinition(const IRewardDefinition* definition,
                                                        engine::Transform* parentContainer,
                                                        const RewardDefinitionDisplayPresetList& presets,
                                                        float totalWeight) {
    // The virtual step that closes the recursion; an override can change how a child is built
    // without touching the layout above.
    return DisplayRewardDefinition(definition, parentContainer, presets, totalWeight);
}

void MultiRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    RandomAmountRewardDefinitionDisplay::DisplayRewardDefinition(definition, totalWeight);
    if (const auto* multi = dynamic_cast<const MultiRewardDefinition*>(definition))
        DisplayRewardDefinition(*multi, totalWeight);
}

void MultiRewardDefinitionDisplay::ReleaseToPool() {
    // Only the custom containers are emptied, because parentContainer may hold displays that
    // belong to others.
    if (engine::Transform* main = CustomMainTransform.Get()) ReleaseToPool(*main);
    // A pooled display must not show an earlier reward's weighted children when it is taken again.
    if (engine::Transform* weighted = CustomWeightedTransform.Get()) ReleaseToPool(*weighted);
    for (const auto& kept : _dividers) {
        if (engine::SceneObject* divider = kept.Get()) {
            // Detached first, so the container no longer counts it as a child when the display is
            // reused.
            divider->GetTransform()->SetParent(nullptr, false);
            engine::Object::Destroy(divider);
        }
    }
    _dividers.clear();
    RandomAmountRewardDefinitionDisplay::ReleaseToPool();
}

} // namespace quarnis
