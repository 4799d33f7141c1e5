/*
 * Fills a wheel by two weighted draws. Each segment's options are turned into rewards and put into
 * an inner bag, which yields that segment's reward; the results then go into an outer bag by
 * segment weight, which yields the one the spin lands on. The list of earlier results is carried
 * from segment to segment, so a unique segment depends on the order of those before it. A remote
 * update replaces the segment list that later fills read.
 */
#include "meta/luckywheel/LuckyWheelDefinition.h"

#include "economy/rewards/IFilteredRewardGenerator.h"
#include "economy/rewards/IRewardComparable.h"
#include "economy/rewards/RewardComparer.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/random/WeightedRandomBag.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckyWheelDefinition, "Quarnis.LuckyWheelDefinition", "Quarnis", EnhancedAsset,
                     IRemoteConfigUpdatable);

namespace {

using Bag = Vanto::Utils::Helpers::Random::WeightedRandomBag<std::shared_ptr<IRewardInstance>>;

bool AlreadyDrawn(const LuckyWheelDefinition::RewardList& drawn, const std::shared_ptr<IRewardInstance>& reward) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const std::shared_ptr<IRewardInstance>& earlier) {
        return RewardComparer::Equals(earlier.get(), reward.get());
    });
}

} // namespace

void LuckyWheelDefinition::GenerateRewards(RewardList& allRewards,
                                           std::shared_ptr<IRewardInstance>& resolvedReward) const {
    RewardList drawn;
    Bag outer;
    for (const SegmentDefinition& segment : segmentDefinitions) {
        Bag inner;
        for (const WeightedReward& option : segment.rewards) {
            if (!option._reward) continue;
            std::shared_ptr<IRewardInstance> reward;
            if (auto* generator = dynamic_cast<IFilteredRewardGenerator*>(option._reward.get())) {
                const bool unique = segment.isUnique;
                // Lets a generator reject repeats while it is still choosing. A candidate that is
                // not comparable passes even in a unique segment, and an earlier segment without a
                // reward casts to null and matches nothing.
                const auto passes = [&drawn, unique](const std::shared_ptr<IRewardInstance>& candidate) {
                    const auto* comparable = dynamic_cast<const IRewardComparable*>(candidate.get());
                    if (!unique || comparable == nullptr) return true;
                    return std::none_of(drawn.begin(), drawn.end(), [comparable](const auto& earlier) {
                        const auto* other = dynamic_cast<const IRewardComparable*>(earlier.get());
                        return other != nullptr && comparable->RewardEquals(other);
                    });
                };
                // A generator that yields nothing does not end the option: it falls through to
                // plain creation below, where uniqueness is tested on the finished reward.
                if (!generator->TryCreateRewardWithException(passes, reward)) reward = nullptr;
                if (reward) {
                    inner.AddEntry(reward, option.weight);
                    continue;
                }
            }
            reward = option._reward->CreateReward(false);
            if (!reward || (segment.isUnique && AlreadyDrawn(drawn, reward))) continue;
            inner.AddEntry(reward, option.weight);
        }
        std::shared_ptr<IRewardInstance> chosen;
        inner.TryGetRandom(chosen);
        // Pushed even when null, so that entry i belongs to segment i: with three segments and
        // nothing drawn for the second, the list is reward, null, reward.
        drawn.push_back(chosen);
        // A segment that drew nothing keeps its place but cannot be landed on: the spin would pay nothing.
        if (chosen) outer.AddEntry(chosen, segment.weight);
    }
    allRewards = drawn;
    resolvedReward = nullptr;
    outer.TryGetRandom(resolvedReward);
}

void LuckyWheelDefinition::OnRemoteUpdate() {
    using List = std::vector<SegmentDefinition>;
    remoteSegmentDefinitions.UpdateValue<List>(
        [this](const List& segments, RemoteUpdateResolveResult result) {
            // An empty list is refused like a failed read, since it would leave the wheel without
            // segments.
            if (result == RemoteUpdateResolveResult::Success && !segments.empty()) segmentDefinitions = segments;
        },
        TypeAllowList::Of<IRewardDefinition>(), true);
}

} // namespace quarnis
