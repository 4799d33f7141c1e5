#pragma once
// Which display template shows which reward definitions, and which presets apply one level deeper.
// Displays of a pooled preset come from the display pool service, looked up on first use.

#include "economy/ui/ARewardDisplayPreset.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <memory>
#include <vector>

namespace quarnis {

class ABaseRewardDefinitionDisplay;
class IRewardDefinition;
class RewardDefinitionDisplayPreset;

using RewardDefinitionDisplayPresetList = std::vector<std::shared_ptr<RewardDefinitionDisplayPreset>>;

class RewardDefinitionDisplayPreset : public ARewardDisplayPreset {
public:
    RewardDefinitionDisplayPresetList ReplaceByDisplayPresets;
    RewardDefinitionDisplayPresetList AddDisplayPresets;
    RewardDefinitionDisplayPresetList RemoveDisplayPresets;

    engine::SceneObject* InstantiateForPool() override;
    // The template display's answer; false without a template display.
    virtual bool CanDisplayRewardDefinition(const IRewardDefinition* definition) const;
    // The presets for the nested displays; a new list, when one is made, is held in `storage`.
    virtual const RewardDefinitionDisplayPresetList&
    GetDisplayPresetsForNestedDisplays(const RewardDefinitionDisplayPresetList& presets,
                                       RewardDefinitionDisplayPresetList& storage) const;
    // From the pool for a pooled preset when there is a pool service, else a new one; null without a
    // template display.
    virtual ABaseRewardDefinitionDisplay* GetRewardDefinitionDisplay(engine::Transform* parent,
                                                                     bool worldPositionStays);
    // A copy of the template under the parent (or without one) that knows this preset; null without a
    // template display.
    virtual ABaseRewardDefinitionDisplay* GetNewRewardDefinitionDisplay(engine::Transform* parent,
                                                                        bool worldPositionStays);
    // The template's own display component, asked without making anything; null without one.
    virtual ABaseRewardDefinitionDisplay* GetRewardDefinitionDisplayInTemplate() const;

    template <class V>
    void Fields(V& v) {
        ARewardDisplayPreset::Fields(v);
        v("ReplaceByDisplayPresets", ReplaceByDisplayPresets);
        v("AddDisplayPresets", AddDisplayPresets);
        v("RemoveDisplayPresets", RemoveDisplayPresets);
    }
};

} // namespace quarnis
