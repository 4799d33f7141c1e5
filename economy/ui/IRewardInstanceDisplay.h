#pragma once
// Something that shows a reward instance and can hide it.

namespace quarnis {

class IRewardInstance;

class IRewardInstanceDisplay {
public:
    virtual ~IRewardInstanceDisplay() = default;
    virtual void SetRewardInstance(const IRewardInstance* instance) = 0;
    virtual void Hide() = 0;
};

} // namespace quarnis
