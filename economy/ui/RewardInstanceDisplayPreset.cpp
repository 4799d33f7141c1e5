/*
 * Answers whether a reward instance can be shown by asking the template's display, and supplies
 * displays either from the pool or as fresh copies. GetRewardInstanceDisplay is the entry for
 * users; the pool itself calls GetNewRewardInstanceDisplay when it has nothing to reuse, and
 * InstantiateForPool when it fills its stacks.
 */
#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "economy/ui/ABaseRewardInstanceDisplay.h"
#include "economy/ui/RewardDisplaysPool.h"

namespace quarnis {

engine::SceneObject* RewardInstanceDisplayPreset::InstantiateForPool() {
    // Made directly, because GetRewardInstanceDisplay would take a pooled preset's display out of
    // the very stack being filled. No parent is needed, as the pool sets its own on release.
    ABaseRewardInstanceDisplay* display = GetNewRewardInstanceDisplay(nullptr, false);
    return display ? display->GetSceneObject() : nullptr;
}

bool RewardInstanceDisplayPreset::CanDisplayRewardInstance(const IRewardInstance* instance) const {
    ABaseRewardInstanceDisplay* display = GetRewardInstanceDisplayInTemplate();
    // A null instance is passed on as it is, so the template display decides what to answer.
    return display != nullptr && display->CanDisplay(instance);
}

const RewardInstanceDisplayPresetList&
RewardInstanceDisplayPreset::GetDisplayPresetsForNestedDisplays(const RewardInstanceDisplayPresetList& presets,
                                                                RewardInstanceDisplayPresetList& storage) const {
    return NestedPresets(DisplayListModification, presets, ReplaceByDisplayPresets, AddDisplayPresets,
                         RemoveDisplayPresets, storage);
}

ABaseRewardInstanceDisplay* RewardInstanceDisplayPreset::GetRewardInstanceDisplay(engine::Transform* parent,
                                                                                  bool worldPositionStays) {
    if (Pooled) {
        if (RewardDisplaysPool* pool = DisplayPool()) return pool->GetDisplay(*this, parent, worldPositionStays);
    }
    return GetNewRewardInstanceDisplay(parent, worldPositionStays);
}

ABaseRewardInstanceDisplay* RewardInstanceDisplayPreset::GetNewRewardInstanceDisplay(engine::Transform* parent,
                                                                                     bool worldPositionStays) {
    auto* display = InstantiateTemplate<ABaseRewardInstanceDisplay>(parent, worldPositionStays);
    // The display has to know its preset, since ReleaseDisplay finds the stack through it.
    // shared_from_this requires that the preset is already owned by a shared_ptr.
    if (display != nullptr)
        display->SetPreset(std::static_pointer_cast<RewardInstanceDisplayPreset>(shared_from_this()));
    return display;
}

ABaseRewardInstanceDisplay* RewardInstanceDisplayPreset::GetRewardInstanceDisplayInTemplate() const {
    return TemplateComponent<ABaseRewardInstanceDisplay>();
}

} // namespace quarnis
