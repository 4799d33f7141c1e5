#pragma once
// A definition that can roll again until the result passes a filter.

#include "economy/records/IRewardInstance.h"

#include <functional>
#include <memory>

namespace quarnis {

class IFilteredRewardGenerator {
public:
    using Filter = std::function<bool(const std::shared_ptr<IRewardInstance>&)>;

    virtual ~IFilteredRewardGenerator() = default;
    virtual bool TryCreateRewardWithException(const Filter& filter,
                                              std::shared_ptr<IRewardInstance>& rewardInstance) = 0;
};

} // namespace quarnis
