/*
 * Stores a wheel segment's reward, refreshes its display and fires the win trigger; a missing
 * display or animator is skipped.
 */
#include "runs/ui/LuckyWheelSegment.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckyWheelSegment, "Quarnis.LuckyWheelSegment", "Quarnis", ParentViewBehaviour);

void LuckyWheelSegment::SetReward(std::shared_ptr<IRewardInstance> reward) {
    _currentReward = std::move(reward);
    if (ARewardInstanceDisplayController* display = rewardDisplay.Get()) {
        display->CleanDisplay();
        // The display receives a bare pointer; the share kept in _currentReward is what keeps the
        // reward alive.
        display->SetRewardInstance(_currentReward.get());
    }
}

void LuckyWheelSegment::PlaySelectionAnimation() {
    if (engine::Animator* target = animator.Get()) target->SetTrigger(WIN);
}

} // namespace quarnis
