#pragma once
// Filters combined by And (every one true; none is true) or Or (at least one true; none is false). In
// designer data "operation" and "filters" (each with its own type).

#include "economy/rewards/IRewardFilter.h"

#include "economy/records/IRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class MultiRewardFilter : public IRewardFilter {
public:
    enum class Operation { And = 0, Or = 1 };

    Operation operation = Operation::And;
    std::vector<std::shared_ptr<IRewardFilter>> filters;

    // A null filter counts as false. An operation outside the enumeration is std::out_of_range.
    bool Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const override;

    template <class V>
    void Fields(V& v) {
        v("operation", operation);
        v("filters", filters);
    }
};

} // namespace quarnis
