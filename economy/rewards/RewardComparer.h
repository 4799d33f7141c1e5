#pragma once
// Equality of reward instances for hashed containers: comparable rewards decide themselves, others are
// the same object. Every instance hashes to 0, so a container decides by Equals alone.

#include "economy/records/IRewardInstance.h"

#include <cstddef>
#include <memory>

namespace quarnis {

class RewardComparer {
public:
    static bool Equals(const IRewardInstance* first, const IRewardInstance* second);
    static int GetHashCode(const IRewardInstance*) { return 0; }

    // The forms of a hash and an equality of std::unordered_set / std::unordered_map.
    std::size_t operator()(const std::shared_ptr<IRewardInstance>& instance) const {
        return static_cast<std::size_t>(GetHashCode(instance.get()));
    }
    bool operator()(const std::shared_ptr<IRewardInstance>& first,
                    const std::shared_ptr<IRewardInstance>& second) const {
        return Equals(first.get(), second.get());
    }
};

} // namespace quarnis
