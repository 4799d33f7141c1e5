#pragma once
// A reward made of an ordered list of child rewards; a new one is empty. In JSON "multiRew", with
// "clmd" (claimed) and "rews" (the children, each with its own type).

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class MultiRewardInstance : public IRewardInstance {
public:
    MultiRewardInstance() = default;

    bool IsClaimed() const override { return _claimed; }
    void SetIsClaimed(bool value) override { _claimed = value; }
    // A copy of the list; a deep copy copies the children too.
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override {
        auto copy = std::make_shared<MultiRewardInstance>();
        copy->_claimed = _claimed;
        copy->_rewards.reserve(_rewards.size());
        for (const auto& reward : _rewards)
            copy->_rewards.push_back(deepCopy && reward ? reward->GetCopy(true) : reward);
        return copy;
    }

    const std::vector<std::shared_ptr<IRewardInstance>>& Rewards() const { return _rewards; }
    std::vector<std::shared_ptr<IRewardInstance>>& Rewards() { return _rewards; }
    MultiRewardInstance& AddReward(std::shared_ptr<IRewardInstance> reward) {
        _rewards.push_back(std::move(reward));
        return *this;
    }

    template <class V>
    void JsonMembers(V& v) {
        v("clmd", _claimed);
        v("rews", _rewards);
    }

private:
    std::vector<std::shared_ptr<IRewardInstance>> _rewards;
    bool _claimed = false;
};

} // namespace quarnis
