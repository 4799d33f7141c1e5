#pragma once
// Shows a multi reward definition: its own chance and amount, the children in a main area and the
// weighted children (each with its share of the weight sum) in a weighted area, with a divider
// between each two. Also home of the build every level of a definition's display tree goes through.

#include "economy/ui/IRewardDefinitionDisplayContainer.h"
#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"
#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace quarnis {

class IRewardDefinition;
class MultiRewardDefinition;

class MultiRewardDefinitionDisplay : public RandomAmountRewardDefinitionDisplay,
                                     public IRewardDefinitionDisplayContainer {
public:
    using WeightedRewards = std::vector<const IRewardDefinition*>;

    engine::Ref<engine::Transform> CustomMainTransform;
    engine::Ref<engine::Transform> CustomWeightedTransform;
    engine::Ref<AToggleableBehaviour> WeightedContainerToggle;
    bool UseNestedWeights = false;
    engine::Ref<engine::SceneObject> WeightedDivider;

    // Builds the displays of a definition under the parent container with the first preset that can
    // show it; false when none can or its template has no display.
    static bool DisplayRewardDefinition(const IRewardDefinition* definition, engine::Transform* parentContainer,
                                        const RewardDefinitionDisplayPresetList& presets, float totalWeight);
    // Releases every display child of the parent to the pool, last child first.
    static void ReleaseToPool(engine::Transform& parent);

    bool CanDisplay(const IRewardDefinition* definition) const override;
    // True when either custom container is set.
    bool ShouldCreateInstance() const override;
    void DisplayDefinition(const IRewardDefinition* definition, engine::Transform* parentContainer,
                           const RewardDefinitionDisplayPresetList& presets, float totalWeight) override;
    virtual void DisplayDefinition(const MultiRewardDefinition& definition, engine::Transform* parentContainer,
                                   const RewardDefinitionDisplayPresetList& presets, float totalWeight);
    virtual void DisplayWeightedRewards(const WeightedRewards& weightedRewards,
                                        const RewardDefinitionDisplayPresetList& availableDisplays,
                                        engine::Transform* parentContainer, float totalWeight);
    virtual bool DisplaySubDefinition(const IRewardDefinition* definition, engine::Transform* parentContainer,
                                      const RewardDefinitionDisplayPresetList& presets, float totalWeight);
    // The chance and amount, then the typed hook.
    void DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) override;
    // Empty here, for subclasses.
    virtual void DisplayRewardDefinition(const MultiRewardDefinition&, float) {}
    // The children of both containers first (dividers destroyed), then itself.
    void ReleaseToPool() override;

    template <class V>
    void Fields(V& v) {
        RandomAmountRewardDefinitionDisplay::Fields(v);
        v("CustomMainTransform", CustomMainTransform);
        v("CustomWeightedTransform", CustomWeightedTransform);
        v("WeightedContainerToggle", WeightedContainerToggle);
        v("UseNestedWeights", UseNestedWeights);
        v("WeightedDivider", WeightedDivider);
    }

private:
    // The dividers this display put between weighted children.
    std::vector<engine::Ref<engine::SceneObject>> _dividers;
};

} // namespace quarnis
