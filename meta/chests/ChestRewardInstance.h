#pragma once
// The rolled contents of a chest: a multi reward whose children are what the chest held, remembering the
// chest. Claimed child by child like any multi reward; openers find it in a reward to show the chest. In
// JSON the multi reward's members and the chest as its save id.

#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include <memory>
#include <utility>

namespace quarnis {

class AChest;

class ChestRewardInstance : public MultiRewardInstance {
public:
    // No children and no chest.
    ChestRewardInstance() = default;
    // The children of a multi reward are adopted; any other reward becomes the only child.
    ChestRewardInstance(std::shared_ptr<AChest> chest, const std::shared_ptr<IRewardInstance>& reward)
        : MultiRewardInstance(reward), _chestDefinition(std::move(chest)) {}
    ChestRewardInstance(std::shared_ptr<AChest> chest, std::shared_ptr<RewardInstanceList> rewards)
        : MultiRewardInstance(std::move(rewards)), _chestDefinition(std::move(chest)) {}

    const std::shared_ptr<AChest>& ChestDefinition() const { return _chestDefinition; }

    // Each child's own copy, the same chest and the claimed flag.
    std::shared_ptr<IRewardInstance> GetCopy(bool deepCopy) const override;

    template <class V>
    void JsonMembers(V& v) {
        MultiRewardInstance::JsonMembers(v);
        v("_chestDefinition", _chestDefinition);
    }

private:
    std::shared_ptr<AChest> _chestDefinition;
};

} // namespace quarnis
