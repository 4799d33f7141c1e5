/*
 * Supplies displays made from the preset's template and answers, through that template, which
 * definitions it can show. Requests come in through GetRewardDefinitionDisplay, which turns to the
 * pool for a pooled preset and otherwise copies the template. InstantiateForPool goes straight to
 * the copying step.
 */
#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "economy/ui/ABaseRewardDefinitionDisplay.h"
#include "economy/ui/RewardDisplaysPool.h"

namespace quarnis {

engine::SceneObject* RewardDefinitionDisplayPreset::InstantiateForPool() {
    // Asking GetRewardDefinitionDisplay instead would send a pooled preset back to the pool for
    // the object the pool is to be given.
    ABaseRewardDefinitionDisplay* display = GetNewRewardDefinitionDisplay(nullptr, false);
    return display ? display->GetSceneObject() : nullptr;
}

bool RewardDefinitionDisplayPreset::CanDisplayRewardDefinition(const IRewardDefinition* definition) const {
    // The template's own component answers, so no copy is made just to test a definition.
    ABaseRewardDefinitionDisplay* display = GetRewardDefinitionDisplayInTemplate();
    return display != nullptr && display->CanDisplay(definition);
}

const RewardDefinitionDisplayPresetList&
RewardDefinitionDisplayPreset::GetDisplayPresetsForNestedDisplays(const RewardDefinitionDisplayPresetList& presets,
                                                                  RewardDefinitionDisplayPresetList& storage) const {
    // The result is a reference that may point into `storage`, so the caller must keep both
    // `storage` and `presets` alive while using it.
    return NestedPresets(DisplayListModification, presets, ReplaceByDisplayPresets, AddDisplayPresets,
                         RemoveDisplayPresets, storage);
}

ABaseRewardDefinitionDisplay* RewardDefinitionDisplayPreset::GetRewardDefinitionDisplay(engine::Transform* parent,
                                                                                        bool worldPositionStays) {
    if (Pooled) {
        if (RewardDisplaysPool* pool = DisplayPool()) return pool->GetDisplay(*this, parent, worldPositionStays);
    }
    return GetNewRewardDefinitionDisplay(parent, worldPositionStays);
}

ABaseRewardDefinitionDisplay* RewardDefinitionDisplayPreset::GetNewRewardDefinitionDisplay(engine::Transform* parent,
                                                                                           bool worldPositionStays) {
    auto* display = InstantiateTemplate<ABaseRewardDefinitionDisplay>(parent, worldPositionStays);
    // shared_from_this needs the preset to be owned by a shared_ptr already; a preset on the stack
    // would fail here. The cast brings the pointer back from the base type.
    if (display != nullptr)
        display->SetDisplayPreset(std::static_pointer_cast<RewardDefinitionDisplayPreset>(shared_from_this()));
    return display;
}

ABaseRewardDefinitionDisplay* RewardDefinitionDisplayPreset::GetRewardDefinitionDisplayInTemplate() const {
    return TemplateComponent<ABaseRewardDefinitionDisplay>();
}

} // namespace quarnis
