#pragma once
// Which display template shows which reward instances, and which presets apply one level deeper.
// Displays of a pooled preset come from the display pool service, looked up on first use.

#include "economy/ui/ARewardDisplayPreset.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <memory>
#include <vector>

namespace quarnis {

class ABaseRewardInstanceDisplay;
class IRewardInstance;
class RewardInstanceDisplayPreset;

using RewardInstanceDisplayPresetList = std::vector<std::shared_ptr<RewardInstanceDisplayPreset>>;

class RewardInstanceDisplayPreset : public ARewardDisplayPreset {
public:
    RewardInstanceDisplayPresetList ReplaceByDisplayPresets;
    RewardInstanceDisplayPresetList AddDisplayPresets;
    RewardInstanceDisplayPresetList RemoveDisplayPresets;

    engine::SceneObject* InstantiateForPool() override;
    // The template display's answer; false without a template display.
    bool CanDisplayRewardInstance(const IRewardInstance* instance) const;
    // The presets for the nested displays; a new list, when one is made, is held in `storage`.
    virtual const RewardInstanceDisplayPresetList&
    GetDisplayPresetsForNestedDisplays(const RewardInstanceDisplayPresetList& presets,
                                       RewardInstanceDisplayPresetList& storage) const;
    // From the pool for a pooled preset when there is a pool service, else a new one; null without a
    // template display.
    virtual ABaseRewardInstanceDisplay* GetRewardInstanceDisplay(engine::Transform* parent, bool worldPositionStays);
    // A copy of the template under the parent (or without one) that knows this preset; null without a
    // template display.
    virtual ABaseRewardInstanceDisplay* GetNewRewardInstanceDisplay(engine::Transform* parent, bool worldPositionStays);
    // The template's own display component, asked without making anything; null without one.
    virtual ABaseRewardInstanceDisplay* GetRewardInstanceDisplayInTemplate() const;

    template <class V>
    void Fields(V& v) {
        ARewardDisplayPreset::Fields(v);
        v("ReplaceByDisplayPresets", ReplaceByDisplayPresets);
        v("AddDisplayPresets", AddDisplayPresets);
        v("RemoveDisplayPresets", RemoveDisplayPresets);
    }
};

} // namespace quarnis
