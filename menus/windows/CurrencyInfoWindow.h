#pragma once
// The currency information window: the amount of one currency and the currency's description.

#include "view/game/WindowControllerExtended.h"

#include "economy/ui/CurrencyDisplay.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace quarnis {

class CurrencyInfoWindow : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<CurrencyDisplay> currencyDisplay;
    engine::Ref<engine::Text> descriptionText;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("currencyDisplay", currencyDisplay);
        v("descriptionText", descriptionText);
    }
};

} // namespace quarnis
