#pragma once
// The game's regenerating currency: remote configuration may replace its initial amount, maximum and
// rate. A pocket restored from the store asks the binding; a pocket created new does not.

#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/RegeneratingCurrencyConfig.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include <memory>

namespace quarnis {

class CurrencyDefinitionRegenIntOverridable : public CurrencyDefinitionRegenInt {
public:
    RemoteConfigValueUpdater remoteDefinition;

    RegeneratingCurrencyConfig ConfigBundle() const;
    void SetConfigBundle(const RegeneratingCurrencyConfig& config);

    // The restore of the base, then the remote update; none for a saved pocket of another class.
    std::shared_ptr<ACurrencyPocket> InitCurrencyPocket(const std::shared_ptr<ACurrencyPocketSO>& currencyItemSO,
                                                        ISaveObjectDirty* saveObject) override;

    template <class V>
    void Fields(V& v) {
        CurrencyDefinitionRegenInt::Fields(v);
        v("remoteDefinition", remoteDefinition);
    }
};

} // namespace quarnis
