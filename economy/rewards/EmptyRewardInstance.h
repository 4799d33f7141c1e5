#pragma once
// The reward that grants nothing: what a roll yields when nothing results. Every claimer counts it as
// granted. In JSON "EmptyRew" with "clmd" only.

#include "economy/rewards/IRewardComparable.h"

#include "economy/records/ARewardInstance.h"

#include <memory>

namespace quarnis {

class EmptyRewardInstance : public ARewardInstance, public IRewardComparable {
public:
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<EmptyRewardInstance>();
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
    bool RewardEquals(const IRewardComparable* other) const override {
        return dynamic_cast<const EmptyRewardInstance*>(other) != nullptr;
    }
};

} // namespace quarnis
