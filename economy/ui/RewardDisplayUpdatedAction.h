#pragma once
// Applies a state preset whenever the reward display on its own object (definition, instance or
// both) says it has changed.

#include "economy/ui/TargetDisplayType.h"

#include "view/states/BaseStatePreset.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ABaseRewardDefinitionDisplay;
class ABaseRewardInstanceDisplay;

class RewardDisplayUpdatedAction : public engine::ScriptBehaviour {
public:
    TargetDisplayType TargetDisplay = TargetDisplayType::RewardDefinition;
    BaseStatePreset StatePreset;

    template <class V>
    void Fields(V& v) {
        v("TargetDisplay", TargetDisplay);
        v("StatePreset", StatePreset);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDefinitionDisplayChanged(ABaseRewardDefinitionDisplay&) { StatePreset.Apply(); }
    void OnInstanceDisplayChanged(ABaseRewardInstanceDisplay&) { StatePreset.Apply(); }

    engine::Ref<ABaseRewardDefinitionDisplay> _definitionDisplay;
    engine::Ref<ABaseRewardInstanceDisplay> _instanceDisplay;
};

} // namespace quarnis
