/*
 * Hands a display back to the pool when the service lookup yields one. SetRewardDefinition draws
 * before it raises the event, so listeners that read the display find the new content.
 */
#include "economy/ui/ABaseRewardDefinitionDisplay.h"

#include "economy/ui/RewardDisplaysPool.h"

#include "core/services/Services.h"

namespace quarnis {

void ABaseRewardDefinitionDisplay::ReleaseToPool() {
    RewardDisplaysPool* pool = nullptr;
    if (TryGetService(pool))
        pool->ReleaseDisplay(*this);
    else
        engine::Object::Destroy(this);
}

void ABaseRewardDefinitionDisplay::SetRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    DisplayRewardDefinition(definition, totalWeight);
    RaiseDisplayChanged();
}

} // namespace quarnis
