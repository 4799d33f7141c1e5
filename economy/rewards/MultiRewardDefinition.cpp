/*
 * Rolls a list of child definitions into one multi instance. Each child first tries to create its
 * reward by itself; those that yield nothing but carry a positive weight compete in a single draw
 * afterwards. The result is made only once there is something to add, so an unproductive roll
 * returns null.
 */
#include "economy/rewards/MultiRewardDefinition.h"

#include "economy/rewards/IRandomRewardDefinition.h"
#include "economy/rewards/RewardRandom.h"

#include <utility>
#include <vector>

namespace quarnis {

namespace {

// A weighted element that takes part in the weighted pick: WeightedChance with a weight above 0.
const IRandomRewardDefinition* Weighted(const IRewardDefinition& definition) {
    const auto* random = dynamic_cast<const IRandomRewardDefinition*>(&definition);
    // A negative weight would make the running sum of the pick fall; NaN fails this comparison too
    // and stays out of the total.
    return random != nullptr && random->GetRandomMode() == RandomMode::WeightedChance && random->Probability() > 0
               ? random
               : nullptr;
}

} // namespace

MultiRewardDefinition::MultiRewardDefinition(const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    // The cast of a null definition is null as well, so it falls through to the new empty list.
    if (const auto* multi = dynamic_cast<const MultiRewardDefinition*>(rewardDefinition.get())) {
        RewardDefinitions = multi->RewardDefinitions;
        return;
    }
    RewardDefinitions = std::make_shared<RewardDefinitionList>();
    if (rewardDefinition) RewardDefinitions->push_back(rewardDefinition);
}

std::shared_ptr<IRewardInstance> MultiRewardDefinition::GetSingleRewardInstance() {
    if (!RewardDefinitions || RewardDefinitions->empty()) return nullptr;
    std::shared_ptr<IRewardInstance> reward;
    if (RewardDefinitions->size() == 1) {
        const std::shared_ptr<IRewardDefinition>& only = RewardDefinitions->front();
        if (!only) return nullptr;
        if (only->TryCreateReward(reward)) {
            std::shared_ptr<MultiRewardInstance> result = GetNewMultiRewardInstance();
            result->AddReward(std::move(reward));
            return result;
        }
        // A lone weighted child holds the whole weight, so it wins without a draw.
        if (Weighted(*only) != nullptr) {
            std::shared_ptr<MultiRewardInstance> result = GetNewMultiRewardInstance();
            result->AddReward(only->CreateReward(true));
            return result;
        }
        return nullptr;
    }

    std::shared_ptr<MultiRewardInstance> result;
    std::vector<std::pair<IRewardDefinition*, float>> weighted;
    float totalWeight = 0;
    for (const std::shared_ptr<IRewardDefinition>& definition : *RewardDefinitions) {
        if (!definition) continue;
        if (definition->TryCreateReward(reward)) {
            if (!result) result = GetNewMultiRewardInstance();
            result->AddReward(std::move(reward));
        } else if (const IRandomRewardDefinition* random = Weighted(*definition)) {
            // The raw pointer relies on the list keeping the child alive until the pick below.
            weighted.emplace_back(definition.get(), random->Probability());
            totalWeight += random->Probability();
        }
    }
    if (!weighted.empty()) {
        const float drawn = RewardRandom::Source().Range(0.0f, totalWeight);
        float sum = 0;
        for (const auto& [definition, weight] : weighted) {
            sum += weight;
            // The first running sum that reaches the draw wins. Weights 1, 3 and 6 total 10: a
            // draw of 3.5 passes sum 1 and stops at sum 4, the second child; a draw of exactly 1
            // picks the first.
            if (sum < drawn) continue;
            if (!result) result = GetNewMultiRewardInstance();
            result->AddReward(definition->CreateReward(true));
            break;
        }
    }
    return result;
}

} // namespace quarnis
