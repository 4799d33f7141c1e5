/*
 * Holds a reward for the drawing done by the base class; the two SetReward overloads keep at most
 * one of the pointers set.
 */
#pragma once
// An exchange display of one reward: an instance or a definition, never both.

#include "services/purchasing/views/ABaseVCExchangeDisplay.h"

#include <memory>

namespace quarnis {

class BaseVCExchangeDisplay : public ABaseVCExchangeDisplay {
public:
    const std::shared_ptr<IRewardInstance>& RewardInstance() const { return _rewardInstance; }
    const std::shared_ptr<IRewardDefinition>& RewardDefinition() const { return _rewardDefinition; }
    // A bare nullptr fits both overloads and does not compile; pass a typed empty pointer to clear
    // the reward.
    void SetReward(std::shared_ptr<IRewardInstance> rewardInstance, bool updateGraphic);
    void SetReward(std::shared_ptr<IRewardDefinition> rewardDefinition, bool updateGraphic);

    template <class V>
    void Fields(V& v) {
        ABaseVCExchangeDisplay::Fields(v);
    }

private:
    std::shared_ptr<IRewardInstance> _rewardInstance;
    std::shared_ptr<IRewardDefinition> _rewardDefinition;
};

} // namespace quarnis
