/*
 * Sells one offer from the list passed as the window's context, through either a store purchase
 * button or an in-game exchange button. PrepareToOpenWindow picks the offer, sets up its button,
 * hides the other and collects the currencies for the overlay. Awake subscribes to both buttons
 * for the window's whole life, and OnOfferConsumed hides the button that reports a sale and closes
 * the window when none is left.
 */
#include "meta/offers/SingleOfferWindowController.h"

#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IOfferManager.h"
#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/rewards/RewardUtils.h"

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(SingleOfferWindowController, "Quarnis.SingleOfferWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {

// Keeps the overlay free of null and repeated entries: an offer priced in a currency that it also
// rewards lists that currency once, at its first position.
void AddCurrency(ACurrencyOverlay::Currencies& currencies, const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    if (currency && std::find(currencies.begin(), currencies.end(), currency) == currencies.end())
        currencies.push_back(currency);
}

// Builds a reward instance just to look through its leaves; those that are not currency rewards
// add nothing to the overlay.
void AddRewardCurrencies(ACurrencyOverlay::Currencies& currencies, AOfferDefinition& offer) {
    RewardUtils::ForEachLeaf(offer.CreateReward(false), [&currencies](const std::shared_ptr<IRewardInstance>& leaf) {
        if (const auto* currency = dynamic_cast<const ICurrencyRewardInstance*>(leaf.get()))
            AddCurrency(currencies, currency->CurrencyDefinition());
    });
}

template <class T>
void SetShown(const engine::Ref<T>& button, bool shown) {
    if (T* component = button.Get()) component->GetSceneObject()->SetActive(shown);
}

// A button that is not assigned counts as hidden, so a window with a single button can still
// close.
template <class T>
bool IsShown(const engine::Ref<T>& button) {
    const T* component = button.Get();
    return component != nullptr && component->GetSceneObject()->ActiveSelf();
}

} // namespace

void SingleOfferWindowController::Awake() {
    WindowControllerExtended::Awake();
    Subscribe(true);
}

void SingleOfferWindowController::OnDestroy() {
    Subscribe(false);
    WindowControllerExtended::OnDestroy();
}

// Adding and removing share one binding of object and method, so that the removal names the same
// handler that was added.
void SingleOfferWindowController::Subscribe(bool subscribe) {
    const auto handler =
        IOfferConsumer::OfferConsumedEvent::DelegateType::Bind(this, &SingleOfferWindowController::OnOfferConsumed);
    // The buttons have different types, so each is cast to the common interface for the loop; a
    // null button stays null through the cast and is skipped.
    for (IOfferConsumer* button : {static_cast<IOfferConsumer*>(CurrencyPurchaseButton.Get()),
                                   static_cast<IOfferConsumer*>(CurrencyExchangeButton.Get())}) {
        if (button == nullptr) continue;
        if (subscribe)
            button->OnOfferConsumedEvent().Add(handler);
        else
            button->OnOfferConsumedEvent().Remove(handler);
    }
}

void SingleOfferWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const auto* offers = context.As<IOfferManager::OfferList>();
    if (offers == nullptr) return;
    // Cleared first, so that currencies from an earlier opening do not remain in the overlay.
    CurrenciesInOverlay = {};
    std::shared_ptr<IAPOfferDefinition> realMoney;
    std::shared_ptr<AVirtualCurrencyOfferDefinition> inGame;
    for (const std::shared_ptr<AOfferDefinition>& offer : *offers) {
        // The first offer of each kind wins and later ones are ignored.
        if (!realMoney) realMoney = std::dynamic_pointer_cast<IAPOfferDefinition>(offer);
        if (!inGame) inGame = std::dynamic_pointer_cast<AVirtualCurrencyOfferDefinition>(offer);
    }
    if (realMoney) {
        if (IAPOfferPurchaseButton* button = CurrencyPurchaseButton.Get())
            button->SetProductID(ProductID{realMoney->GetPurchaseID()});
        AddRewardCurrencies(CurrenciesInOverlay, *realMoney);
    }
    SetShown(CurrencyPurchaseButton, realMoney != nullptr);
    // A store product takes precedence wherever it stands in the list: an exchange offer followed
    // by a store offer shows the store button alone.
    const bool exchange = !realMoney && inGame;
    if (exchange) {
        if (AVCOfferExchangeButton* button = CurrencyExchangeButton.Get())
            button->SetOffer(inGame->OfferID(), false, true);
        // The price currency is added ahead of the reward currencies, so it leads the overlay.
        if (const std::shared_ptr<ICurrencyAmount> price = inGame->GetPrice())
            AddCurrency(CurrenciesInOverlay, price->CurrencyDefinition());
        AddRewardCurrencies(CurrenciesInOverlay, *inGame);
    }
    SetShown(CurrencyExchangeButton, exchange);
}

void SingleOfferWindowController::OnOfferConsumed(engine::Object* sender, const OfferConsumedArgs&) {
    if (sender == CurrencyPurchaseButton.Get()) SetShown(CurrencyPurchaseButton, false);
    if (sender == CurrencyExchangeButton.Get()) SetShown(CurrencyExchangeButton, false);
    // PrepareToOpenWindow shows at most one of the two buttons, so consuming the shown offer
    // normally closes the window at once.
    if (!IsShown(CurrencyPurchaseButton) && !IsShown(CurrencyExchangeButton)) CloseWindow();
}

} // namespace quarnis
