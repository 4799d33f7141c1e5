#pragma once
// Shows a universal price: the state Ad for a video, else the state Currency with the amount.

#include "services/records/IUniversalPrice.h"

#include "view/states/AMultiStateBehaviour.h"

#include "economy/ui/CurrencyDisplay.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class UniversalPriceDisplay : public engine::ScriptBehaviour {
public:
    engine::Ref<CurrencyDisplay> currencyDisplay;
    engine::Ref<AMultiStateBehaviour> stateToggle;

    const std::shared_ptr<IUniversalPrice>& CurrentPrice() const { return _currentPrice; }
    void SetPrice(std::shared_ptr<IUniversalPrice> price);

    template <class V>
    void Fields(V& v) {
        v("currencyDisplay", currencyDisplay);
        v("stateToggle", stateToggle);
    }

private:
    std::shared_ptr<IUniversalPrice> _currentPrice;
};

} // namespace quarnis
