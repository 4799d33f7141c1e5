/*
 * Offers energy for gems or for a watched advert. Awake subscribes to the gem button, the video
 * button and the currency changes, and OnDestroy takes those subscriptions back. Refresh, run at
 * each show, writes the offer from the pricing asset and the number of adverts left from the
 * global wallet. A finished purchase or video adds the energy and closes the window.
 */
#include "menus/windows/EnergyWindowController.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "services/ads/VideoButton.h"

#include "view/states/AToggleableBehaviour.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyAmountInt.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(EnergyWindowController, "Quarnis.EnergyWindowController", "Quarnis", WindowControllerExtended);

namespace {
using Handler = base::signals::Signal<>::Callback;
using ChangeHandler = Wallet::ChangeSignal::Callback;

// A text that is not set is skipped, so each label of the window is optional.
void Write(engine::Text* text, int value) {
    if (text) text->SetText(std::to_string(value));
}
} // namespace

void EnergyWindowController::Awake() {
    WindowControllerExtended::Awake();
    if (PurchaseWithIngameCurrencyButton* gems = diamondBuyButton.Get())
        gems->SignalOnPurchaseSuccess().AddListener(Handler::Bind(this, &EnergyWindowController::PurchaseWithGems));
    if (VideoButton* video = adButton.Get())
        video->SignalVideoWatched().AddListener(Handler::Bind(this, &EnergyWindowController::AdWatched));
    if (ICurrencyManager* currencies = Service<ICurrencyManager>())
        if (Wallet::ChangeSignal* changes = currencies->SignalOnCurrencyChange()) {
            changes->AddListener(ChangeHandler::Bind(this, &EnergyWindowController::OnCurrencyChange));
            // Set only when a listener was really added, since the manager or its signal may be
            // missing; OnDestroy reads it before removing.
            _listensToCurrencies = true;
        }
}

void EnergyWindowController::OnDestroy() {
    if (PurchaseWithIngameCurrencyButton* gems = diamondBuyButton.Get())
        gems->SignalOnPurchaseSuccess().RemoveListener(Handler::Bind(this, &EnergyWindowController::PurchaseWithGems));
    if (VideoButton* video = adButton.Get())
        video->SignalVideoWatched().RemoveListener(Handler::Bind(this, &EnergyWindowController::AdWatched));
    // The service is looked up again because no pointer to it is kept, and it may be gone by now.
    if (ICurrencyManager* currencies = Service<ICurrencyManager>(); currencies && _listensToCurrencies)
        if (Wallet::ChangeSignal* changes = currencies->SignalOnCurrencyChange())
            changes->RemoveListener(ChangeHandler::Bind(this, &EnergyWindowController::OnCurrencyChange));
    WindowControllerExtended::OnDestroy();
}

void EnergyWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    Refresh();
}

void EnergyWindowController::Refresh() {
    const EnergyPricingDefinition* pricing = energyPricingDefinition.get();
    // Without a pricing asset the window keeps whatever it showed before.
    if (!pricing) return;
    // The button is given the price and later reports a successful purchase, which is why
    // PurchaseWithGems only adds energy and takes no gems.
    if (PurchaseWithIngameCurrencyButton* gems = diamondBuyButton.Get())
        gems->SetPurchaseCost(std::make_shared<CurrencyAmountInt>(diamondCurrency, pricing->GemsPrice()));
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    Wallet* wallet = currencies ? currencies->GetGlobalWallet() : nullptr;
    // A missing manager, wallet, currency or pocket counts as no adverts left, so the advert offer
    // is then switched off instead of staying open.
    const auto* adsLeft =
        wallet && energyAdsLeftCurrency ? wallet->GetCurrencyPocket<int>(energyAdsLeftCurrency) : nullptr;
    const int left = adsLeft ? adsLeft->Value() : 0;
    Write(adsLeftText.Get(), left);
    Write(gemsRewardAmountText.Get(), pricing->GemsRewardAmount());
    Write(adRewardAmountText.Get(), pricing->AdRewardAmount());
    // One advert left is enough: 1 turns the button on, 0 turns it off. The toggle and the button
    // take the same value, so the look and the click agree.
    const bool available = left >= 1;
    if (AToggleableBehaviour* toggle = adPurchaseAvailableToggle.Get()) toggle->SetState(available);
    if (VideoButton* video = adButton.Get())
        if (engine::Button* button = video->Button()) button->SetInteractable(available);
}

void EnergyWindowController::PurchaseWithGems() {
    if (energyPricingDefinition) ClaimEnergy(energyPricingDefinition->GemsRewardAmount());
}

// Unlike the gem purchase, a watched video also uses up one of the adverts left. The two
// currencies are checked apart, so an unset one does not hold back the other.
void EnergyWindowController::AdWatched() {
    if (!energyPricingDefinition) return;
    const int amount = energyPricingDefinition->AdRewardAmount();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies && energyCurrency)
        currencies->AddCurrency<int>(energyCurrency, amount, DirtyFlag::OnApplicationPause);
    if (currencies && energyAdsLeftCurrency)
        currencies->SpendCurrency<int>(energyAdsLeftCurrency, 1, DirtyFlag::OnApplicationPause);
    CloseWindow();
}

// Adds to the currency set for energy, the same one AdWatched fills; with none set, nothing is
// added.
void EnergyWindowController::ClaimEnergy(int amount) {
    if (ICurrencyManager* currencies = Service<ICurrencyManager>(); currencies && energyCurrency)
        currencies->AddCurrency<int>(energyCurrency, amount, DirtyFlag::OnApplicationPause);
    CloseWindow();
}

} // namespace quarnis
