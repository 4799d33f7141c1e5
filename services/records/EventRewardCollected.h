#pragma once
// Triggered on the game's event aggregator when a reward was collected outside a run.

#include "core/services/IEvent.h"

#include "base/runtime/EnumReflection.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class IRewardInstance;
enum class WorldDifficultySetting;

// Where a collected reward came from.
enum class RewardType {
    DailyReward = 0,
    ShopChestReward = 1,
    StageChest = 2,
    TimeReward = 3,
    EventChest = 4,
    OfflineEarnings = 5,
    FloatingSpirit = 6,
    AdCorner = 7,
};
PLATFORM_REFLECT_ENUM(RewardType, DailyReward, ShopChestReward, StageChest, TimeReward, EventChest, OfflineEarnings,
                      FloatingSpirit, AdCorner);

class EventRewardCollected : public IEvent {
public:
    EventRewardCollected(RewardType type, std::shared_ptr<IRewardInstance> rewardAmount, std::string rewardDesc,
                         WorldDifficultySetting worldDiff, bool doubledCurrency, bool adWatched)
        : Type(type), RewardAmount(std::move(rewardAmount)), RewardDesc(std::move(rewardDesc)), WorldDiff(worldDiff),
          DoubledCurrency(doubledCurrency), AdWatched(adWatched) {}

    RewardType Type;
    std::shared_ptr<IRewardInstance> RewardAmount;
    std::string RewardDesc;
    WorldDifficultySetting WorldDiff;
    bool DoubledCurrency = false;
    bool AdWatched = false;
};

} // namespace quarnis
