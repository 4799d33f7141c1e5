#pragma once
// Multiplying the item rewards of a reward: each item reward is followed by copies of it, and each copy
// carries its own item (equal values, another object), so that claiming them adds that many items.

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class ItemRewardExtensions {
public:
    // A multiplier of 1 or less: the reward itself. A multi reward, while maxDepth > 0: changed in place
    // (nested multi rewards down to maxDepth levels), each item reward followed by multiplier - 1
    // copies; the same multi reward is returned. A single item reward: a new multi reward of it and its
    // copies. Anything else: the reward itself.
    static std::shared_ptr<IRewardInstance> MultiplyItems(const std::shared_ptr<IRewardInstance>& reward,
                                                          int multiplier, int maxDepth);
};

} // namespace quarnis
