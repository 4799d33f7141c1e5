#pragma once
// The tile of one daily deal: a claimed deal shows its claimed toggle and takes no clicks; its badge
// is lit only while the deal is unclaimed and the daily deals are shown. Short of currency it still
// opens an unclaimed deal that can be fully claimed.

#include "meta/offers/QNOpenVCOfferExchangeButton.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "view/states/AToggleableBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class QNOpenDailyDealExchangeButton : public QNOpenVCOfferExchangeButton {
public:
    engine::Ref<AToggleableBehaviour> ClaimedToggle;
    std::shared_ptr<GlobalNotificationHolder> NotificationHolder;

    void UpdateOffer() override;
    void HandleNotEnoughCurrency() override;
    void SetDisplay();

    template <class V>
    void Fields(V& v) {
        QNOpenVCOfferExchangeButton::Fields(v);
        v("ClaimedToggle", ClaimedToggle);
        v("NotificationHolder", NotificationHolder);
    }
};

} // namespace quarnis
