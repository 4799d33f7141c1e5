#pragma once
// A currency whose units are experience tokens for an item's grade; each unit is worth tokenValue.

#include "economy/currencies/BackendCurrencyDefinitionInt.h"

#include <string>

namespace quarnis {

class TokenCurrencyDefinition : public BackendCurrencyDefinitionInt {
public:
    int tokenValue = 1;

    int TokenValue() const { return tokenValue; }
    // The skin's description with every "{[PARAM1]}" replaced by the token value.
    std::string CurrencyDescription() const override;

    template <class V>
    void Fields(V& v) {
        BackendCurrencyDefinitionInt::Fields(v);
        v("tokenValue", tokenValue);
    }
};

} // namespace quarnis
