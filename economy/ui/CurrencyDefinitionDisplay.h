/*
 * Holds a currency definition directly, with no amount behind it, and refreshes the inherited
 * visuals when the definition is replaced through the setter.
 */
#pragma once
// Shows the skin visuals of a currency without an amount.

#include "economy/ui/ABaseCurrencyDisplay.h"

#include <memory>

namespace quarnis {

class CurrencyDefinitionDisplay : public ABaseCurrencyDisplay {
public:
    std::shared_ptr<ABaseCurrencyDefinition> currencyDefinition;

    std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition() const override { return currencyDefinition; }
    // Null is stored as well, and UpdateVisual still runs; assigning the public field directly
    // skips that refresh.
    void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) override {
        currencyDefinition = std::move(currency);
        UpdateVisual();
    }

    template <class V>
    void Fields(V& v) {
        ABaseCurrencyDisplay::Fields(v);
        v("currencyDefinition", currencyDefinition);
    }
};

} // namespace quarnis
