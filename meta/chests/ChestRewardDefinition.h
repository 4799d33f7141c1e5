#pragma once
// A reward of chests: each unit of the rolled amount is one opening of the chest, rolled apart; several
// are merged into one multi reward. In JSON the chest is its save id.

#include "meta/chests/Chest.h"

#include "economy/rewards/ARandomAmountRewardDefinition.h"
#include "economy/rewards/RandomMode.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

// Shared from itself: a display hands the very definition to the chest's window.
class ChestRewardDefinition : public ARandomAmountRewardDefinition,
                              public std::enable_shared_from_this<ChestRewardDefinition> {
public:
    std::shared_ptr<Chest> _chestDefinition;

    ChestRewardDefinition() = default;
    explicit ChestRewardDefinition(std::shared_ptr<Chest> chest) : _chestDefinition(std::move(chest)) {}
    // The range constructors roll the amount in the range (a range of one value gives that value).
    ChestRewardDefinition(std::shared_ptr<Chest> chest, int amount)
        : ChestRewardDefinition(std::move(chest), amount, amount) {}
    ChestRewardDefinition(std::shared_ptr<Chest> chest, int min, int max)
        : ARandomAmountRewardDefinition(min, max), _chestDefinition(std::move(chest)) {
        RandomAmountMode = quarnis::RandomAmountMode::Linear;
    }
    ChestRewardDefinition(std::shared_ptr<Chest> chest, int min, int max, RandomMode randomMode, float probability)
        : ARandomAmountRewardDefinition(min, max, randomMode, probability), _chestDefinition(std::move(chest)) {
        RandomAmountMode = quarnis::RandomAmountMode::Linear;
    }

    const std::shared_ptr<Chest>& ChestDefinition() const { return _chestDefinition; }

    // The chest's new reward instance; none, with an error, without a chest.
    std::shared_ptr<IRewardInstance> GetSingleRewardInstance() override;

    template <class V>
    void Fields(V& v) {
        ARandomAmountRewardDefinition::Fields(v);
        v("_chestDefinition", _chestDefinition);
    }
    template <class V>
    void JsonMembers(V& v) {
        ARandomAmountRewardDefinition::JsonMembers(v);
        v("_chestDefinition", _chestDefinition);
    }
};

} // namespace quarnis
