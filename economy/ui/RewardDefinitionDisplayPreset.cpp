#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "economy/ui/ABaseRewardDefinitionDisplay.h"

#include "core/services/Services.h"

#include "engine/templates/Instantiate.h"

namespace quarnis {

engine::SceneObject* RewardDefinitionDisplayPreset::InstantiateForPool() {
    ABaseRewardDefinitionDisplay* display = GetNewRewardDefinitionDisplay(nullptr, false);
    return display ? display->GetSceneObject() : nullptr;
}

bool RewardDefinitionDisplayPreset::CanDisplayRewardDefinition(const IRewardDefinition* definition) const {
    ABaseRewardDefinitionDisplay* display = GetRewardDefinitionDisplayInTemplate();
    return display != nullptr && display->CanDisplay(definition);
}

const RewardDefinitionDisplayPresetList&
RewardDefinitionDisplayPreset::GetDisplayPresetsForNestedDisplays(const RewardDefinitionDisplayPresetList& presets,
                                                                  RewardDefinitionDisplayPresetList& storage) const {
    return NestedPresets(DisplayListModification, presets, ReplaceByDisplayPresets, AddDisplayPresets,
                         RemoveDisplayPresets, storage);
}

ABaseRewardDefinitionDisplay* RewardDefinitionDisplayPreset::GetRewardDefinitionDisplay(engine::Transform* parent,
                                                                                        bool worldPositionStays) {
    if (Pooled) {
        if (!_cachedDisplayPool) {
            RewardDisplaysPool* pool = nullptr;
            if (TryGetService(pool)) _cachedDisplayPool = pool;
        }
        if (RewardDisplaysPool* pool = _cachedDisplayPool.Get())
            return pool->GetDisplay(*this, parent, worldPositionStays);
    }
    return GetNewRewardDefinitionDisplay(parent, worldPositionStays);
}

ABaseRewardDefinitionDisplay* RewardDefinitionDisplayPreset::GetNewRewardDefinitionDisplay(engine::Transform* parent,
                                                                                           bool worldPositionStays) {
    if (GetRewardDefinitionDisplayInTemplate() == nullptr) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(_displayTemplate.Get(), parent, worldPositionStays);
    auto* display = copy->GetComponent<ABaseRewardDefinitionDisplay>();
    if (display == nullptr) {
        // It destroyed its display while waking: nothing to show, nothing to keep.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    display->SetDisplayPreset(std::static_pointer_cast<RewardDefinitionDisplayPreset>(shared_from_this()));
    return display;
}

ABaseRewardDefinitionDisplay* RewardDefinitionDisplayPreset::GetRewardDefinitionDisplayInTemplate() const {
    engine::SceneObject* displayTemplate = _displayTemplate.Get();
    return displayTemplate ? displayTemplate->GetComponent<ABaseRewardDefinitionDisplay>() : nullptr;
}

} // namespace quarnis
