#pragma once
// The game's regenerating currency synced with the game backend under BackendID.

#include "economy/currencies/CurrencyDefinitionRegenIntOverridable.h"
#include "economy/currencies/IBackendSyncCurrency.h"

#include <string>

namespace quarnis {

class BackendCurrencyDefinitionRegenInt : public CurrencyDefinitionRegenIntOverridable, public IBackendSyncCurrency {
public:
    std::string BackendID;

    std::string BackendCurrencyID() const override { return BackendID; }

    template <class V>
    void Fields(V& v) {
        CurrencyDefinitionRegenIntOverridable::Fields(v);
        v("BackendID", BackendID);
    }
};

} // namespace quarnis
