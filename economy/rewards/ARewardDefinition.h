#pragma once
// The base of reward definitions: the chance test and the roll that yields an instance or none.

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class ARewardDefinition : public IRewardDefinition {
public:
    // The roll when noConditionalCheck or the chance test passes; an EmptyRewardInstance in every other
    // case. Never none.
    std::shared_ptr<IRewardInstance> CreateReward(bool noConditionalCheck) override;
    // False (and none) when the chance test fails; else whether the roll yielded something.
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& rewardInstance) override;
    virtual bool ShouldPass() { return true; }
    // The rolled instance, or none.
    virtual std::shared_ptr<IRewardInstance> GetRewardInstance() = 0;

    template <class V>
    void JsonMembers(V&) {}

protected:
    ARewardDefinition() = default;
};

} // namespace quarnis
