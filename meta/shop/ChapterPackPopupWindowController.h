#pragma once
// The chapter pack popup: shows the pack of its context and closes once that pack was bought. A
// missing or other context closes it at once.

#include "meta/shop/ChapterPackItemDisplay.h"
#include "meta/shop/ChapterPackOfferDefinition.h"

#include "services/purchasing/IPurchasingManager.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class ChapterPackPopupWindowController : public WindowControllerExtended {
public:
    engine::Ref<ChapterPackItemDisplay> display;

    const std::shared_ptr<ChapterPackOfferDefinition>& CurrentOffer() const { return _currentOffer; }
    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("display", display);
    }

protected:
    void OnWindowClosing() override;
    void OnDestroy() override;

private:
    IPurchasingManager::ResultSignal::Callback ResultListener() {
        return IPurchasingManager::ResultSignal::Callback::Bind(this,
                                                                &ChapterPackPopupWindowController::OnPurchaseResult);
    }
    void OnPurchaseResult(StoreProduct* product, bool success, PurchaseFailureReason reason);
    void StopListening();

    std::shared_ptr<ChapterPackOfferDefinition> _currentOffer;
};

} // namespace quarnis
