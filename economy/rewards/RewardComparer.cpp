/*
 * Decides equality by the rewards' own comparison when both offer one, otherwise by identity.
 */
#include "economy/rewards/RewardComparer.h"

#include "economy/rewards/IRewardComparable.h"

namespace quarnis {

bool RewardComparer::Equals(const IRewardInstance* first, const IRewardInstance* second) {
    const auto* comparableFirst = dynamic_cast<const IRewardComparable*>(first);
    const auto* comparableSecond = dynamic_cast<const IRewardComparable*>(second);
    if (comparableFirst != nullptr && comparableSecond != nullptr)
        return comparableFirst->RewardEquals(comparableSecond);
    // A comparable reward against a plain one or null also lands here and is unequal.
    if (first != nullptr) return first == second;
    return second == nullptr;
}

} // namespace quarnis
