/*
 * Turns the two lists of a claim into the lists that WindowExtensions takes and passes them on in
 * one call. Either list may be null and then counts as empty; the hub is called even when both
 * are.
 */
#include "runs/ui/RewardFlyIn.h"

#include "view/hub/IItemFlyInDisplay.h"
#include "view/hub/WindowExtensions.h"

#include "economy/rewards/IUpdateItemDisplayValue.h"

#include "core/services/Services.h"

namespace quarnis {

void RewardFlyIn::Perform(const std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& currencies,
                          const std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& items,
                          const engine::SceneObject* anchor, bool inGameReward) {
    WindowExtensions* hub = Service<WindowExtensions>();
    if (hub == nullptr) return;
    WindowExtensions::CurrencyDisplays flyingCurrencies;
    if (currencies) flyingCurrencies = *currencies;
    WindowExtensions::ItemDisplays flyingItems;
    if (items) {
        // An item that is not an IItemFlyInDisplay is left out, so the hub gets no null entries
        // from a failed cast.
        for (const std::shared_ptr<IUpdateItemDisplayValue>& item : *items)
            if (auto display = std::dynamic_pointer_cast<IItemFlyInDisplay>(item)) flyingItems.push_back(display);
    }
    hub->PerformRewardFlyIn(flyingCurrencies, flyingItems, inGameReward, anchor);
}

} // namespace quarnis
