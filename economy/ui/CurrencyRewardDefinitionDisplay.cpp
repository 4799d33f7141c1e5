/*
 * Splits a currency reward definition over an amount display, an optional value display and a
 * minimum/maximum display, then leaves the chance to the base class. The public entry takes any
 * definition and calls the currency overload only when the cast succeeds. That overload tells the
 * four supported definition classes apart by dynamic_cast.
 */
#include "economy/ui/CurrencyRewardDefinitionDisplay.h"

#include "economy/rewards/ACurrencyRewardDefinition.h"
#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomCurrencyDoubleRewardDefinition.h"
#include "economy/rewards/RandomCurrencyIntRewardDefinition.h"

#include <stdexcept>

namespace quarnis {

bool CurrencyRewardDefinitionDisplay::CanDisplay(const IRewardDefinition* definition) const {
    return dynamic_cast<const ACurrencyRewardDefinition*>(definition) != nullptr;
}

void CurrencyRewardDefinitionDisplay::DisplayRewardDefinition(const IRewardDefinition* definition, float totalWeight) {
    if (const auto* currency = dynamic_cast<const ACurrencyRewardDefinition*>(definition))
        DisplayRewardDefinition(*currency, totalWeight);
    // The qualified name calls the base version directly; an unqualified call would come back to
    // this override and recurse without end. totalWeight has its use here, as the currency step
    // ignores it.
    RandomRewardDefinitionDisplay::DisplayRewardDefinition(definition, totalWeight);
}

void CurrencyRewardDefinitionDisplay::DisplayRewardDefinition(const ACurrencyRewardDefinition& definition, float) {
    quarnis::CurrencyDisplay* display = CurrencyDisplay.Get();
    if (display == nullptr) return;
    const std::shared_ptr<ICurrencyAmount> amount = definition.CompareCurrencyAmount();
    // The value display is filled only when the main display exists, because of the return above.
    if (quarnis::CurrencyDisplay* value = CurrencyValueDisplay.Get()) value->SetAmount(amount);
    display->SetAmount(amount);
    // Ints are widened to double since one DoubleMinMaxDisplay serves all four classes: a random
    // int from 5 to 10 arrives as 5.0 and 10.0, a fixed 5 as the single value 5.0.
    if (const auto* fixedInt = dynamic_cast<const CurrencyIntRewardDefinition*>(&definition)) {
        RandomAmountDisplay.UpdateDisplay(static_cast<double>(fixedInt->Value()));
        RandomAmountDisplay.SetVisibility(false);
    } else if (const auto* fixedDouble = dynamic_cast<const CurrencyDoubleRewardDefinition*>(&definition)) {
        RandomAmountDisplay.UpdateDisplay(fixedDouble->Value());
        RandomAmountDisplay.SetVisibility(false);
    } else if (const auto* randomInt = dynamic_cast<const RandomCurrencyIntRewardDefinition*>(&definition)) {
        RandomAmountDisplay.UpdateDisplay(static_cast<double>(randomInt->GetMin()),
                                          static_cast<double>(randomInt->GetMax()));
    } else if (const auto* randomDouble = dynamic_cast<const RandomCurrencyDoubleRewardDefinition*>(&definition)) {
        RandomAmountDisplay.UpdateDisplay(randomDouble->GetMin(), randomDouble->GetMax());
    } else {
        // Reached after both amount displays were set, and the exception also skips the caller's
        // chance step. A further definition class needs its own branch above.
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter "
                                "'rewardDefinition')");
    }
}

} // namespace quarnis
