#pragma once
// Pays a universal price: a currency amount by its button, or a video by its video button. Short of
// the amount the energy window (for run energy) or else the shop opens, when asked to.

#include "meta/offers/UniversalPriceDisplay.h"

#include "services/ads/VideoButton.h"
#include "services/records/IUniversalPrice.h"

#include "base/runtime/EnumReflection.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

#include <memory>

namespace quarnis {

enum class SuccessfulPaymentType { CurrencyPaid = 0, AdWatched = 1 };
PLATFORM_REFLECT_ENUM(SuccessfulPaymentType, CurrencyPaid, AdWatched);
enum class FailedPaymentType { NotEnoughCurrency = 0, AdCanceled = 1 };
PLATFORM_REFLECT_ENUM(FailedPaymentType, NotEnoughCurrency, AdCanceled);

class UniversalPriceButton : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Button> currencyButton;
    engine::Ref<VideoButton> videoButton;
    engine::Ref<UniversalPriceDisplay> priceDisplay;
    bool showOfferWhenNotEnoughCurrency = true;

    base::signals::Signal<> ButtonPressed;
    base::signals::Signal<SuccessfulPaymentType> PaymentSuccessful;
    base::signals::Signal<FailedPaymentType> PaymentFailed;

    const std::shared_ptr<IUniversalPrice>& CurrentPrice() const { return _currentPrice; }
    void SetPrice(std::shared_ptr<IUniversalPrice> price);

    template <class V>
    void Fields(V& v) {
        v("currencyButton", currencyButton);
        v("videoButton", videoButton);
        v("priceDisplay", priceDisplay);
        v("showOfferWhenNotEnoughCurrency", showOfferWhenNotEnoughCurrency);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PayCurrency();
    void PayAdvert();
    void AdvertCanceled();
    void VideoClicked() { ButtonPressed.Dispatch(); }

    std::shared_ptr<IUniversalPrice> _currentPrice;
    bool _hooked = false;
};

} // namespace quarnis
