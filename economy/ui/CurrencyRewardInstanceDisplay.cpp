/*
 * Accepts reward instances that cast to ICurrencyRewardInstance and passes their amount to
 * whichever of the two displays is set.
 */
#include "economy/ui/CurrencyRewardInstanceDisplay.h"

#include "economy/rewards/ICurrencyRewardInstance.h"

#include "economy/records/IRewardInstance.h"

#include "economy/records/ICurrencyAmount.h"

namespace quarnis {

bool CurrencyRewardInstanceDisplay::CanDisplay(const IRewardInstance* instance) const {
    return dynamic_cast<const ICurrencyRewardInstance*>(instance) != nullptr;
}

void CurrencyRewardInstanceDisplay::DisplayRewardInstance(const IRewardInstance* instance) {
    const auto* currency = dynamic_cast<const ICurrencyRewardInstance*>(instance);
    // For any other instance, or null, the displays keep what they showed before.
    if (currency == nullptr) return;
    // Fetched once, so the currency and the amount shown come from the same object.
    const std::shared_ptr<ICurrencyAmount> amount = currency->CurrencyAmount();
    if (quarnis::CurrencyDefinitionDisplay* definition = CurrencyDefinitionDisplay.Get())
        definition->SetCurrencyDefinition(amount->CurrencyDefinition());
    if (quarnis::CurrencyDisplay* display = CurrencyDisplay.Get()) display->SetAmount(amount);
}

} // namespace quarnis
