#pragma once
// A definition of several rewards: each roll yields the children that pass their own chance and at most
// one child picked by weight among the weighted ones. In JSON "MultiRewDef" with "Rews" (each child with
// its own type); read without "Rews", it has no list, which rolls as an empty one.

#include "economy/rewards/ARandomAmountRewardDefinition.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/records/ReadWithoutListHooks.h"

#include <memory>
#include <vector>

namespace quarnis {

using RewardDefinitionList = std::vector<std::shared_ptr<IRewardDefinition>>;

class MultiRewardDefinition : public ARandomAmountRewardDefinition {
public:
    std::shared_ptr<RewardDefinitionList> RewardDefinitions;

    // A new empty list.
    MultiRewardDefinition() : RewardDefinitions(std::make_shared<RewardDefinitionList>()) {}
    // Keeps that very list object (none stays none).
    explicit MultiRewardDefinition(std::shared_ptr<RewardDefinitionList> rewardDefinitions)
        : RewardDefinitions(std::move(rewardDefinitions)) {}
    // Another multi definition shares its list; none gives a new empty list; anything else a new list
    // holding it.
    explicit MultiRewardDefinition(const std::shared_ptr<IRewardDefinition>& rewardDefinition);

    // One roll; none when nothing was added. Null children are skipped.
    std::shared_ptr<IRewardInstance> GetSingleRewardInstance() override;
    virtual std::shared_ptr<MultiRewardInstance> GetNewMultiRewardInstance() {
        return std::make_shared<MultiRewardInstance>();
    }

    // Designer data holds the list by value: read as a new list, none written as an empty one.
    template <class V>
    void Fields(V& v) {
        ARandomAmountRewardDefinition::Fields(v);
        v.Property(
            "RewardDefinitions", [this] { return RewardDefinitions ? *RewardDefinitions : RewardDefinitionList(); },
            [this](RewardDefinitionList list) {
                RewardDefinitions = std::make_shared<RewardDefinitionList>(std::move(list));
            });
    }
    template <class V>
    void JsonMembers(V& v) {
        ARandomAmountRewardDefinition::JsonMembers(v);
        v("Rews", RewardDefinitions);
    }

    // Read without "Rews", the definition has no list.
    using JsonHooks = ReadWithoutListHooks<MultiRewardDefinition, &MultiRewardDefinition::RewardDefinitions>;
};

} // namespace quarnis
