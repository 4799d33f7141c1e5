/*
 * Looks up the display pool and copies the template object on behalf of the header's member
 * templates.
 */
#include "economy/ui/ARewardDisplayPreset.h"

#include "economy/ui/RewardDisplaysPool.h"

#include "core/services/Services.h"

#include "engine/templates/Instantiate.h"

namespace quarnis {

RewardDisplaysPool* ARewardDisplayPreset::DisplayPool() {
    if (RewardDisplaysPool* cached = _cachedDisplayPool.Get()) return cached;
    RewardDisplaysPool* pool = nullptr;
    // Only a successful lookup is cached, so a pool registered later is still found by the next
    // call.
    if (TryGetService(pool)) _cachedDisplayPool = pool;
    return pool;
}

engine::SceneObject* ARewardDisplayPreset::InstantiateTemplateObject(engine::Transform* parent,
                                                                     bool worldPositionStays) const {
    return engine::Instantiate(_displayTemplate.Get(), parent, worldPositionStays);
}

} // namespace quarnis
