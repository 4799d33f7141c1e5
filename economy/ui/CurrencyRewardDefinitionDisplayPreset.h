#pragma once
// A definition preset that lets through only some currencies (Whitelist), all but some (Blacklist), or
// every definition its template can show (NoFilter). Currencies are compared as the same asset.

#include "economy/ui/RewardDefinitionDisplayPreset.h"

#include "economy/rewards/CurrencyFilterMode.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class IRewardDefinition;

class CurrencyRewardDefinitionDisplayPreset : public RewardDefinitionDisplayPreset {
public:
    CurrencyFilterMode FilterMode = CurrencyFilterMode::NoFilter;
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> Currencies;

    // Whitelist: only a currency definition of a listed currency (none with an empty list); Blacklist:
    // anything but a currency definition of a listed currency; then the template's answer.
    bool CanDisplayRewardDefinition(const IRewardDefinition* definition) const override;

    template <class V>
    void Fields(V& v) {
        RewardDefinitionDisplayPreset::Fields(v);
        v("FilterMode", FilterMode);
        v("Currencies", Currencies);
    }

private:
    bool IsListed(const ABaseCurrencyDefinition* currency) const;
};

} // namespace quarnis
