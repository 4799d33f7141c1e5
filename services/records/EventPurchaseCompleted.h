#pragma once
// Triggered on the game's event aggregator when something was bought with in-game currency, or taken
// for free.

#include "core/services/IEvent.h"

#include "base/runtime/EnumReflection.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class CurrencyAmountInt;
class IRewardInstance;

enum class PurchaseType { Chest = 0, Coins = 1, Talents = 2, DailyDeal = 3, TimeChest = 4 };
PLATFORM_REFLECT_ENUM(PurchaseType, Chest, Coins, Talents, DailyDeal, TimeChest);

class EventPurchaseCompleted : public IEvent {
public:
    EventPurchaseCompleted(std::string purchaseName, PurchaseType type,
                           std::shared_ptr<CurrencyAmountInt> currencySpent,
                           std::shared_ptr<IRewardInstance> rewardAmount)
        : PurchaseName(std::move(purchaseName)), Type(type), CurrencySpent(std::move(currencySpent)),
          RewardAmount(std::move(rewardAmount)) {}

    std::string PurchaseName;
    PurchaseType Type;
    std::shared_ptr<CurrencyAmountInt> CurrencySpent;
    std::shared_ptr<IRewardInstance> RewardAmount;
};

} // namespace quarnis
