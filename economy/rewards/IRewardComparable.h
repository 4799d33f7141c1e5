#pragma once
// A reward that decides itself whether another one is the same reward.

namespace quarnis {

class IRewardComparable {
public:
    virtual ~IRewardComparable() = default;
    virtual bool RewardEquals(const IRewardComparable* other) const = 0;
};

} // namespace quarnis
