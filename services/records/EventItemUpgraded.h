#pragma once
// Triggered on the game's event aggregator when an item was levelled up, enchanted or raised in rarity:
// the item before and after, and what it cost.

#include "core/services/IEvent.h"

#include "base/runtime/EnumReflection.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class ICurrencyAmount;
namespace InventorySystem {
class ItemInstance;
}

enum class UpgradeType { LevelUp = 0, Enhance = 1, RarityEnhance = 2 };
PLATFORM_REFLECT_ENUM(UpgradeType, LevelUp, Enhance, RarityEnhance);

class EventItemUpgraded : public IEvent {
public:
    // Integer amounts: the analytics reports read them as such.
    using Amounts = std::vector<std::shared_ptr<ICurrencyAmount>>;
    using Item = std::shared_ptr<InventorySystem::ItemInstance>;

    EventItemUpgraded(std::string eventName, UpgradeType type, Item itemFrom, Item itemTo, int itemsScrapped,
                      Amounts currenciesSpend = {})
        : EventName(std::move(eventName)), Type(type), ItemFrom(std::move(itemFrom)), ItemTo(std::move(itemTo)),
          ItemsScrapped(itemsScrapped), CurrenciesSpend(std::move(currenciesSpend)) {}

    std::string EventName;
    UpgradeType Type;
    Item ItemFrom;
    Item ItemTo;
    int ItemsScrapped = 0;
    // Never null: made without a list, it is empty.
    Amounts CurrenciesSpend;
};

} // namespace quarnis
