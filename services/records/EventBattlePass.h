#pragma once
// Triggered on the game's event aggregator when a battle-pass tier reward was claimed or a tier was
// skipped.

#include "services/records/PremiumRewardType.h"

#include "core/services/IEvent.h"

#include "base/runtime/EnumReflection.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class CurrencyAmountInt;
class IRewardInstance;

class EventBattlePass : public IEvent {
public:
    enum class EventType { Claim = 0, Skip = 1 };
    PLATFORM_REFLECT_NESTED_ENUM(EventType, Claim, Skip);

    EventBattlePass(std::string seasonID, PremiumRewardType bpType, std::shared_ptr<IRewardInstance> rewardAmount,
                    EventType eType, std::string tier, std::shared_ptr<CurrencyAmountInt> currencySpent)
        : SeasonID(std::move(seasonID)), BpType(bpType), RewardAmount(std::move(rewardAmount)), EType(eType),
          Tier(std::move(tier)), CurrencySpent(std::move(currencySpent)) {}

    std::string SeasonID;
    PremiumRewardType BpType;
    std::shared_ptr<IRewardInstance> RewardAmount;
    EventType EType;
    std::string Tier;
    std::shared_ptr<CurrencyAmountInt> CurrencySpent;
};

} // namespace quarnis
