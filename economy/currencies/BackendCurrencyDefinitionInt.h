#pragma once
// An int currency synced with the game backend under BackendID.

#include "economy/currencies/IBackendSyncCurrency.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include <string>

namespace quarnis {

class BackendCurrencyDefinitionInt : public CurrencyDefinitionInt, public IBackendSyncCurrency {
public:
    std::string BackendID;

    std::string BackendCurrencyID() const override { return BackendID; }

    template <class V>
    void Fields(V& v) {
        CurrencyDefinitionInt::Fields(v);
        v("BackendID", BackendID);
    }
};

} // namespace quarnis
