#include "economy/ui/RewardInstanceDisplayPreset.h"

#include "economy/ui/ABaseRewardInstanceDisplay.h"

#include "core/services/Services.h"

#include "engine/templates/Instantiate.h"

namespace quarnis {

engine::SceneObject* RewardInstanceDisplayPreset::InstantiateForPool() {
    ABaseRewardInstanceDisplay* display = GetNewRewardInstanceDisplay(nullptr, false);
    return display ? display->GetSceneObject() : nullptr;
}

bool RewardInstanceDisplayPreset::CanDisplayRewardInstance(const IRewardInstance* instance) const {
    ABaseRewardInstanceDisplay* display = GetRewardInstanceDisplayInTemplate();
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
        if (!_cachedDisplayPool) {
            RewardDisplaysPool* pool = nullptr;
            if (TryGetService(pool)) _cachedDisplayPool = pool;
        }
        if (RewardDisplaysPool* pool = _cachedDisplayPool.Get())
            return pool->GetDisplay(*this, parent, worldPositionStays);
    }
    return GetNewRewardInstanceDisplay(parent, worldPositionStays);
}

ABaseRewardInstanceDisplay* RewardInstanceDisplayPreset::GetNewRewardInstanceDisplay(engine::Transform* parent,
                                                                                     bool worldPositionStays) {
    if (GetRewardInstanceDisplayInTemplate() == nullptr) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(_displayTemplate.Get(), parent, worldPositionStays);
    auto* display = copy->GetComponent<ABaseRewardInstanceDisplay>();
    if (display == nullptr) {
        // It destroyed its display while waking: nothing to show, nothing to keep.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    display->SetPreset(std::static_pointer_cast<RewardInstanceDisplayPreset>(shared_from_this()));
    return display;
}

ABaseRewardInstanceDisplay* RewardInstanceDisplayPreset::GetRewardInstanceDisplayInTemplate() const {
    engine::SceneObject* displayTemplate = _displayTemplate.Get();
    return displayTemplate ? displayTemplate->GetComponent<ABaseRewardInstanceDisplay>() : nullptr;
}

} // namespace quarnis
