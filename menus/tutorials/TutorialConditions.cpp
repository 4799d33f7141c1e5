/*
 * Reads the values that tutorial conditions test from the currency and timed chest services. The
 * integer conditions hand their value to the comparing base, while the two chest state conditions
 * pass on the service's own answer. Nothing is cached here: each evaluation reads the present
 * state.
 */
#include "menus/tutorials/TutorialConditions.h"

#include "meta/timedchests/TimedChestsManager.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyAmountCondition, "Quarnis.Tutorials.CurrencyAmountCondition", "Quarnis", AIntCondition,
                     ICondition);
ENGINE_REGISTER_TYPE(TimedChestsInSlotsCountCondition, "Quarnis.Tutorials.TimedChestsInSlotsCountCondition", "Quarnis",
                     AIntCondition, ICondition);
ENGINE_REGISTER_TYPE(AllTimedChestsClosedCondition, "Quarnis.Tutorials.AllTimedChestsClosedCondition", "Quarnis",
                     ABoolCondition, ICondition);
ENGINE_REGISTER_TYPE(AnyTimedChestReadyToOpenCondition, "Quarnis.Tutorials.AnyTimedChestReadyToOpenCondition",
                     "Quarnis", ABoolCondition, ICondition);
ENGINE_REGISTER_TYPE(ViewVisibilityCondition, "Quarnis.Tutorials.ViewVisibilityCondition", "Quarnis", ABoolCondition,
                     ICondition);

bool CurrencyAmountCondition::TryGetValue(int& value) {
    // A missing currency, wallet or pocket counts as a balance of 0 and still returns true, so a
    // comparison such as "less than 10" can hold before the wallet exists.
    value = 0;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // The pocket lookups need the wallet; before it there is no balance to read.
    if (currencies == nullptr || currencies->GetGlobalWallet() == nullptr || !currency) return true;
    ACurrencyPocket* pocket = nullptr;
    if (currencies->TryGetCurrencyPocket(currency, pocket) && pocket != nullptr)
        value = static_cast<int>(pocket->CurrentAmount());
    return true;
}

bool TimedChestsInSlotsCountCondition::TryGetValue(int& value) {
    const TimedChestsManager* chests = Service<TimedChestsManager>();
    // Unlike the currency condition, this one reports that it has no value, and leaves the
    // argument untouched, so a missing service is not taken for zero chests.
    if (chests == nullptr) return false;
    value = chests->ChestInSlotsCount();
    return true;
}

bool AllTimedChestsClosedCondition::GetValue(TimedChestsManager& service) { return service.AllChestClosed(); }

bool AnyTimedChestReadyToOpenCondition::GetValue(TimedChestsManager& service) { return service.AnyChestReadyToOpen(); }

} // namespace quarnis
