/*
 * Returns an instance display to the pool or ends it, and notifies listeners only after
 * DisplayRewardInstance has finished, so they read up-to-date content.
 */
#include "economy/ui/ABaseRewardInstanceDisplay.h"

#include "economy/ui/RewardDisplaysPool.h"

#include "core/services/Services.h"

namespace quarnis {

void ABaseRewardInstanceDisplay::ReleaseToPool() {
    RewardDisplaysPool* pool = nullptr;
    if (TryGetService(pool))
        pool->ReleaseDisplay(*this);
    else
        engine::Object::Destroy(this);
}

void ABaseRewardInstanceDisplay::SetRewardInstance(const IRewardInstance* instance) {
    DisplayRewardInstance(instance);
    RaiseDisplayChanged();
}

} // namespace quarnis
