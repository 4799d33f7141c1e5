#pragma once
// The reward that switches off adverts for the player: only the claimed flag.

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class RemoveAdsRewardInstance : public ARewardInstance {
public:
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<RemoveAdsRewardInstance>();
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
};

} // namespace quarnis
