#pragma once
// A reward made of an ordered list of child rewards. In JSON "multiRew", with "clmd" (claimed) and "rews"
// (the children, each with its own type); read without "rews", it has no list.

#include "economy/records/ARewardInstance.h"
#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/ReadWithoutListHooks.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace quarnis {

class MultiRewardInstance : public ARewardInstance, public IMultiRewardInstance {
public:
    // A new empty list.
    MultiRewardInstance() : _rewards(std::make_shared<RewardInstanceList>()) {}
    // Keeps that very list object (none stays none).
    explicit MultiRewardInstance(std::shared_ptr<RewardInstanceList> rewards) : _rewards(std::move(rewards)) {}
    // Another multi instance shares its list; none gives a new empty list; any other reward a new list
    // holding it.
    explicit MultiRewardInstance(const std::shared_ptr<IRewardInstance>& reward) {
        if (const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get())) {
            _rewards = multi->_rewards;
        } else {
            _rewards = std::make_shared<RewardInstanceList>();
            if (reward) _rewards->push_back(reward);
        }
    }

    // Every child is copied, even without deepCopy (which is handed down to the children); null children
    // stay null.
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override {
        auto copy = std::make_shared<MultiRewardInstance>(_rewards ? GetRewardsCopy(*_rewards, deepCopy, nullptr)
                                                                   : std::make_shared<RewardInstanceList>());
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }

    const std::shared_ptr<RewardInstanceList>& Rewards() const override { return _rewards; }

    // Creates the list when it is missing; returns this instance, so that calls chain.
    MultiRewardInstance& AddReward(std::shared_ptr<IRewardInstance> reward) {
        if (!_rewards) _rewards = std::make_shared<RewardInstanceList>();
        _rewards->push_back(std::move(reward));
        return *this;
    }

    // Appends a copy of every source element to the destination (a new list of the source's size when
    // none) and returns it.
    static std::shared_ptr<RewardInstanceList> GetRewardsCopy(const RewardInstanceList& source, bool deepCopy,
                                                              std::shared_ptr<RewardInstanceList> destination) {
        if (!destination) {
            destination = std::make_shared<RewardInstanceList>();
            destination->reserve(source.size());
        }
        for (const auto& reward : source) destination->push_back(reward ? reward->GetCopy(deepCopy) : nullptr);
        return destination;
    }
    // Copies of the direct children (one level) in a new list.
    std::shared_ptr<RewardInstanceList> GetFlattenCopy(bool deepCopy) const {
        return _rewards ? GetRewardsCopy(*_rewards, deepCopy, nullptr) : std::make_shared<RewardInstanceList>();
    }

    template <class V>
    void JsonMembers(V& v) {
        ARewardInstance::JsonMembers(v);
        v("rews", _rewards);
    }

private:
    std::shared_ptr<RewardInstanceList> _rewards;

public:
    // Read without "rews", the instance has no list.
    using JsonHooks = ReadWithoutListHooks<MultiRewardInstance, &MultiRewardInstance::_rewards>;
};

} // namespace quarnis
