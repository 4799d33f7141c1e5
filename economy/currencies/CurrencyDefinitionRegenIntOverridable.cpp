/*
 * Carries the currency's initial amount, maximum and rate in one config value, both ways, and uses
 * it to apply a remote answer. The pocket comes from the base's restore; the answer changes only
 * this definition's numbers, not which pocket is returned.
 */
#include "economy/currencies/CurrencyDefinitionRegenIntOverridable.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include <typeinfo>

namespace quarnis {

RegeneratingCurrencyConfig CurrencyDefinitionRegenIntOverridable::ConfigBundle() const {
    RegeneratingCurrencyConfig config;
    config.InitialDeposit = InitialAmount;
    config.RegenMax = RegenMax();
    config.RegenPerDay = RegenPerDay();
    return config;
}

// Replaces all three numbers together; to change just one, start from ConfigBundle() and edit that
// copy.
void CurrencyDefinitionRegenIntOverridable::SetConfigBundle(const RegeneratingCurrencyConfig& config) {
    InitialAmount = config.InitialDeposit;
    regenMax = config.RegenMax;
    regenPerDay = config.RegenPerDay;
}

std::shared_ptr<ACurrencyPocket>
CurrencyDefinitionRegenIntOverridable::InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>& currencyItemSO,
                                                          ISaveObjectDirty* saveObject) {
    std::shared_ptr<ACurrencyPocket> pocket =
        CurrencyDefinitionRegenInt::InitCurrencyPocket(currencyItemSO, saveObject);
    if (!pocket) return nullptr;
    // Checked before the request is made, so a pocket of another class ends in the exception with
    // the three numbers untouched.
    if (!std::dynamic_pointer_cast<CurrencyPocketRegenInt>(pocket)) throw std::bad_cast();
    // The answer may come later (after the remote fetch); by then the definition may be gone.
    std::weak_ptr<CurrencyDefinitionRegenIntOverridable> weak =
        std::static_pointer_cast<CurrencyDefinitionRegenIntOverridable>(shared_from_this());
    remoteDefinition.UpdateValue<RegeneratingCurrencyConfig>(
        [weak](const RegeneratingCurrencyConfig& config, RemoteUpdateResolveResult result) {
            std::shared_ptr<CurrencyDefinitionRegenIntOverridable> self = weak.lock();
            // Any result other than Success leaves the current numbers in force.
            if (self && result == RemoteUpdateResolveResult::Success) self->SetConfigBundle(config);
        },
        TypeAllowList::Of<RegeneratingCurrencyConfig>(), true);
    return pocket;
}

} // namespace quarnis
