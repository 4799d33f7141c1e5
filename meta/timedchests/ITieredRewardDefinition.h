#pragma once
// What a timed chest holds: a reward per world tier.

#include "economy/records/IRewardDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

class ITieredRewardDefinition {
public:
    virtual ~ITieredRewardDefinition() = default;
    // The reward of that tier id; none when the table has no entry for it.
    virtual std::shared_ptr<IRewardDefinition> GetRewardDefinition(const std::string& ID) const = 0;

    template <class V>
    void Fields(V&) {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
