/*
 * Combines the verdicts of several filters on one reward, stopping at the first filter that
 * settles the outcome, so later ones may not run.
 */
#include "economy/rewards/MultiRewardFilter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis {

bool MultiRewardFilter::Evaluate(const std::shared_ptr<IRewardInstance>& rewardInstance) const {
    const auto passes = [&rewardInstance](const std::shared_ptr<IRewardFilter>& filter) {
        return filter && filter->Evaluate(rewardInstance);
    };
    switch (operation) {
    case Operation::And: return std::all_of(filters.begin(), filters.end(), passes);
    case Operation::Or: return std::any_of(filters.begin(), filters.end(), passes);
    }
    // Reached when operation holds a number without an enumerator, such as 2.
    throw std::out_of_range("Operation " + std::to_string(static_cast<int>(operation)) +
                            " is not an operation of a reward filter");
}

} // namespace quarnis
