/*
 * Offers one of two ways to pay, chosen by the concrete type of the current price, and reports the
 * outcome through signals. SetPrice decides which button is visible; Awake connects the buttons to
 * the pay methods and OnDestroy disconnects them. A currency payment is settled within the click,
 * while a video payment is settled later, when the video button signals that it was watched or
 * cancelled. Granting what was paid for is left to the listeners of PaymentSuccessful.
 */
#include "meta/offers/UniversalPriceButton.h"

#include "meta/offers/AdPrice.h"
#include "meta/offers/CurrencyPrice.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UniversalPriceButton, "Quarnis.UniversalPriceButton", "Quarnis", engine::ScriptBehaviour);

namespace {

using Callback = base::signals::Signal<>::Callback;
using Listener = base::runtime::Delegate<void()>;

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->GetSceneObject()->SetActive(shown);
}

} // namespace

void UniversalPriceButton::Awake() {
    if (engine::Button* button = currencyButton.Get())
        button->OnClick().AddListener(Listener::Bind(this, &UniversalPriceButton::PayCurrency));
    if (VideoButton* video = videoButton.Get()) {
        video->SignalVideoWatched().AddListener(Callback::Bind(this, &UniversalPriceButton::PayAdvert));
        video->SignalVideoCanceled().AddListener(Callback::Bind(this, &UniversalPriceButton::AdvertCanceled));
        // The click only reports ButtonPressed; payment waits for the watched signal.
        if (engine::Button* click = video->Button())
            click->OnClick().AddListener(Listener::Bind(this, &UniversalPriceButton::VideoClicked));
    }
    // Set even when no button is assigned: it records that Awake ran, so OnDestroy removes
    // listeners only after that.
    _hooked = true;
}

void UniversalPriceButton::OnDestroy() {
    if (_hooked) {
        // Removal binds the same target and method pairs that Awake added, so a listener added
        // there needs its counterpart here.
        if (engine::Button* button = currencyButton.Get())
            button->OnClick().RemoveListener(Listener::Bind(this, &UniversalPriceButton::PayCurrency));
        if (VideoButton* video = videoButton.Get()) {
            video->SignalVideoWatched().RemoveListener(Callback::Bind(this, &UniversalPriceButton::PayAdvert));
            video->SignalVideoCanceled().RemoveListener(Callback::Bind(this, &UniversalPriceButton::AdvertCanceled));
            if (engine::Button* click = video->Button())
                click->OnClick().RemoveListener(Listener::Bind(this, &UniversalPriceButton::VideoClicked));
        }
        _hooked = false;
    }
    engine::ScriptBehaviour::OnDestroy();
}

void UniversalPriceButton::SetPrice(std::shared_ptr<IUniversalPrice> price) {
    _currentPrice = std::move(price);
    // Both buttons are hidden first, so a null price or one of another kind leaves neither
    // visible.
    SetShown(videoButton.Get(), false);
    SetShown(currencyButton.Get(), false);
    if (UniversalPriceDisplay* display = priceDisplay.Get()) display->SetPrice(_currentPrice);
    if (dynamic_cast<const AdPrice*>(_currentPrice.get()) != nullptr)
        SetShown(videoButton.Get(), true);
    else if (dynamic_cast<const CurrencyPrice*>(_currentPrice.get()) != nullptr)
        SetShown(currencyButton.Get(), true);
}

void UniversalPriceButton::PayCurrency() {
    const auto* price = dynamic_cast<const CurrencyPrice*>(_currentPrice.get());
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // A click without a currency price, an amount or a currency manager ends silently, with no
    // signal at all.
    if (price == nullptr || !price->Price() || currencies == nullptr) return;
    const std::shared_ptr<CurrencyAmountInt>& amount = price->Price();
    if (currencies->HasEnoughCurrency(amount.get())) {
        // The amount is spent before the signals go out, so listeners already see the reduced
        // balance.
        currencies->SpendCurrency(amount.get(), DirtyFlag::OnEndOfFrame);
        PaymentSuccessful.Dispatch(SuccessfulPaymentType::CurrencyPaid);
        ButtonPressed.Dispatch();
        return;
    }
    PaymentFailed.Dispatch(FailedPaymentType::NotEnoughCurrency);
    // With the offer switched off, a failed payment reports PaymentFailed but not ButtonPressed.
    if (!showOfferWhenNotEnoughCurrency) return;
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    if (windows != nullptr && catalogue) {
        const auto& currency = amount->CurrencyDefinition();
        // An amount without a currency definition doesn't count as energy and leads to the shop.
        const bool energy = currency && CurrencyUtils::SaveIDtoID(currency->UniqueID()) == CurrencyID::Energy;
        if (energy)
            windows->OpenWindowOnRoot(catalogue->Energy(), {});
        else
            windows->OpenWindowOnRoot(catalogue->Shop(), ObjectValue::Of(currency));
    }
    // Sent even when no window could be opened for lack of a manager or catalogue.
    ButtonPressed.Dispatch();
}

void UniversalPriceButton::PayAdvert() {
    // The price is checked again because SetPrice may have replaced it while the video ran; a
    // currency price is not paid by a video.
    if (dynamic_cast<const AdPrice*>(_currentPrice.get()) != nullptr)
        PaymentSuccessful.Dispatch(SuccessfulPaymentType::AdWatched);
}

void UniversalPriceButton::AdvertCanceled() { PaymentFailed.Dispatch(FailedPaymentType::AdCanceled); }

} // namespace quarnis
