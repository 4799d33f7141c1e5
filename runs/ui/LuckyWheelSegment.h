#pragma once
// One segment of the lucky wheel: shows the reward it stands for and plays its win animation when the
// wheel stops on it.

#include "economy/ui/ARewardInstanceDisplayController.h"

#include "economy/records/IRewardInstance.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <memory>

namespace quarnis {

class LuckyWheelSegment : public ParentViewBehaviour {
public:
    static constexpr int WIN = engine::Animator::StringToHash("Win");

    // Designer settings.
    engine::Ref<engine::Animator> animator;
    engine::Ref<ARewardInstanceDisplayController> rewardDisplay;

    const std::shared_ptr<IRewardInstance>& CurrentReward() const { return _currentReward; }
    // Keeps the reward and shows it in place of what the display showed before.
    void SetReward(std::shared_ptr<IRewardInstance> reward);
    void PlaySelectionAnimation();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("animator", animator);
        v("rewardDisplay", rewardDisplay);
    }

private:
    std::shared_ptr<IRewardInstance> _currentReward;
};

} // namespace quarnis
