#pragma once
// A shop tile whose offer is taken for a video: once the video was watched an unclaimed reward that
// can be fully claimed opens the confirm window, the offer counts as consumed and a new one is rolled.

#include "services/ads/VideoButton.h"
#include "services/purchasing/views/IOfferConsumer.h"
#include "services/purchasing/views/VCOfferExchangeDisplay.h"

#include "view/windows/WindowDefinition.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {

class QNOpenVCOfferVideoButton : public VCOfferExchangeDisplay, public IOfferConsumer {
public:
    engine::Ref<VideoButton> Button;
    std::shared_ptr<WindowDefinition> ClaimWindowDefinition;

    OfferConsumedEvent& OnOfferConsumedEvent() override { return _onOfferConsumedEvent; }

    // The video was watched.
    void OnClick();
    // True only for an unclaimed reward that the global reward claimer can fully claim.
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) const;
    void HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
                        const std::shared_ptr<IRewardInstance>& rewardInstance);
    virtual void OnOfferConsumed();

    template <class V>
    void Fields(V& v) {
        VCOfferExchangeDisplay::Fields(v);
        v("Button", Button);
        v("ClaimWindowDefinition", ClaimWindowDefinition);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    base::signals::Signal<>::Callback WatchedListener() {
        return base::signals::Signal<>::Callback::Bind(this, &QNOpenVCOfferVideoButton::OnClick);
    }

    OfferConsumedEvent _onOfferConsumedEvent;
};

} // namespace quarnis
