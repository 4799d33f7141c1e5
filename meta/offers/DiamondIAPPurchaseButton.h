#pragma once
// The purchase button of a gem pack: its ribbon shows while the pack was never bought, since the first
// purchase of each pack pays double.

#include "services/purchasing/views/IAPOfferPurchaseButton.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class DiamondIAPPurchaseButton : public IAPOfferPurchaseButton {
public:
    engine::Ref<engine::SceneObject> FirstTimeRibbon;

    void UpdateGraphic() override;
    void HandleFirstPurchase();

    template <class V>
    void Fields(V& v) {
        IAPOfferPurchaseButton::Fields(v);
        v("FirstTimeRibbon", FirstTimeRibbon);
    }
};

} // namespace quarnis
