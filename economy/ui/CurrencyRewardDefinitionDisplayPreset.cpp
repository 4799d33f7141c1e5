/*
 * Applies a currency filter ahead of the base preset's check: the filter can only refuse, and
 * whatever it lets through still needs the base's consent.
 */
#include "economy/ui/CurrencyRewardDefinitionDisplayPreset.h"

#include "economy/rewards/ACurrencyRewardDefinition.h"

#include <algorithm>

namespace quarnis {

bool CurrencyRewardDefinitionDisplayPreset::CanDisplayRewardDefinition(const IRewardDefinition* definition) const {
    const auto* currencyDefinition = dynamic_cast<const ACurrencyRewardDefinition*>(definition);
    switch (FilterMode) {
    case CurrencyFilterMode::NoFilter: break;
    case CurrencyFilterMode::Whitelist:
        if (Currencies.empty() || currencyDefinition == nullptr ||
            !IsListed(currencyDefinition->CurrencyDefinition().get()))
            return false;
        break;
    case CurrencyFilterMode::Blacklist:
        // A definition that is no currency passes the blacklist, though the whitelist refuses it.
        if (currencyDefinition != nullptr && IsListed(currencyDefinition->CurrencyDefinition().get())) return false;
        break;
    }
    return RewardDefinitionDisplayPreset::CanDisplayRewardDefinition(definition);
}

bool CurrencyRewardDefinitionDisplayPreset::IsListed(const ABaseCurrencyDefinition* currency) const {
    // Compares addresses, so an equal copy of a currency does not match. Empty entries are
    // skipped, so a null currency is never listed.
    return std::any_of(Currencies.begin(), Currencies.end(),
                       [currency](const auto& listed) { return listed && listed.get() == currency; });
}

} // namespace quarnis
