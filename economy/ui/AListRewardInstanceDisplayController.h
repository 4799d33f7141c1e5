#pragma once
// The base of the controllers that fill designer-placed slots instead of building displays: a multi
// reward is walked depth first, every reward tried.

#include "economy/ui/ARewardInstanceDisplayController.h"

namespace quarnis {

class IRewardInstance;

class AListRewardInstanceDisplayController : public ARewardInstanceDisplayController {
public:
    void SetRewardInstance(const IRewardInstance* instance) override { TryDisplayReward(instance); }
    // A multi reward: each of its rewards in order, also after a failure; true when all succeeded.
    // Anything else: false.
    virtual bool TryDisplayReward(const IRewardInstance* instance);

protected:
    AListRewardInstanceDisplayController() = default;
};

} // namespace quarnis
