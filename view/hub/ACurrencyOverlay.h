#pragma once
// The bar of currencies shown above windows: which currencies the focused view shows or will need.

#include "economy/records/ABaseCurrencyDefinition.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/hub/ICurrencyFlyIns.h"

#include <memory>
#include <vector>

namespace quarnis {

class ACurrencyOverlay : public ParentViewBehaviour {
public:
    using Currencies = std::vector<std::shared_ptr<ABaseCurrencyDefinition>>;

    // None clears them.
    virtual void SetWindowCurrencies(const Currencies* windowCurrencies) = 0;
    virtual void WillRequireCurrencies(const Currencies* windowCurrencies) = 0;
    virtual void IndicateNotEnoughCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& currency) = 0;
    // The fly-ins the UI hub drives; none for a bar without them, which the hub refuses.
    virtual ICurrencyFlyIns* FlyIns() { return nullptr; }

    template <class V>
    void Fields(V&) {}

protected:
    ACurrencyOverlay() = default;
};

} // namespace quarnis
