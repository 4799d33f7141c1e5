/*
 * Draws one offer pack with its reward, name, discount and prices, and follows its purchase.
 * SetOffer stores the pack, draws it and tells the ladder that it was shown. While the panel is
 * visible, a click marks the purchase as in progress and pauses the offer timer. The store's
 * result clears the mark and then either resumes the timer or reports the sale to the ladder and
 * raises ResultSignal.
 */
#include "meta/offers/SpecialOfferDisplay.h"

#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/SpecialOfferPricing.h"

#include "core/services/Services.h"

#include "base/runtime/NumberFormat.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "platform/localisation/LocalizedString.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecialOfferDisplay, "Monetization.SpecialOffers.Display.SpecialOfferDisplay", "Quarnis",
                     AViewBehaviour);

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* field = label.Get()) field->SetText(text);
}

} // namespace

// The flag is cleared even for an empty offer, so a purchase state never carries over from the
// previous pack.
void SpecialOfferDisplay::SetOffer(std::shared_ptr<ISpecialOfferRewardPack> offer) {
    _currentOffer = std::move(offer);
    IsPurchaseInProgress = false;
    if (!_currentOffer) return;
    Draw(*_currentOffer);
    if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>())
        ladder->RegisterSpecialOfferShown(_currentOffer->OfferID());
}

void SpecialOfferDisplay::Draw(const ISpecialOfferRewardPack& offer) {
    if (ARewardInstanceDisplayController* rewards = RewardInstanceDisplay.Get())
        rewards->SetRewardInstance(offer.RewardInstance().get());
    // A discount of 30 reads -30%.
    Write(DiscountPercentageDisplay, base::runtime::FormatComposite("-{0}%", offer.PercentDiscount()));
    std::shared_ptr<ISpecialOfferDefinition> definition;
    // The pack carries the offer's ID but its name comes from the definition, so the label is
    // written when the ladder knows that ID.
    if (const ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
        ladder != nullptr && ladder->TryGetOfferByID(offer.OfferID(), definition))
        Write(OfferName, platform::localisation::LocalizedString(definition->OfferName()).ToString());
    if (IAPPurchaseDisplay* purchase = _iapPurchaseButton.Get()) {
        purchase->SetProductID(quarnis::ProductID{offer.OfferID()});
        // The purchase display and the button are switched on again with each drawn offer,
        // whatever state the previous one left them in.
        purchase->SetEnabled(true);
    }
    if (engine::Button* button = PurchaseButton.Get()) button->SetInteractable(true);
    DrawPrices(offer);
}

void SpecialOfferDisplay::SetOriginalPriceShown(bool shown) {
    if (engine::SceneObject* object = OriginalPriceGO.Get()) object->SetActive(shown);
}

void SpecialOfferDisplay::DrawPrices(const ISpecialOfferRewardPack& offer) {
    IPurchasingManager* store = Service<IPurchasingManager>();
    StoreProduct* product = store != nullptr ? store->GetProduct(offer.OfferID()) : nullptr;
    if (product == nullptr) {
        // Without a store product there is no price to work back from, so the pre-discount part is
        // hidden.
        SetOriginalPriceShown(false);
        return;
    }
    const double price = product->Metadata().localizedPrice;
    // The store's price is what the player pays, already reduced; the price before the discount is
    // derived from it and the percentage. An empty result means that the percentage allows no such
    // price.
    const std::optional<double> before = SpecialOfferPricing::PreDiscountPrice(price, offer.PercentDiscount());
    if (!before) {
        engine::Log::Warning("[SpecialOfferDisplay] The offer '" + offer.OfferID() + "' has the discount " +
                                 std::to_string(offer.PercentDiscount()) +
                                 "%, which has no price before it: the price before the discount is hidden",
                             this);
        SetOriginalPriceShown(false);
        return;
    }
    const std::string& code = product->Metadata().isoCurrencyCode;
    // Both prices are formatted against the font of the discounted label; the pointer is null when
    // that label is not assigned.
    const engine::Text* font = DiscountedPriceDisplay.Get();
    Write(OriginalPriceDisplay, SpecialOfferPricing::FormatPrice(*before, code, font));
    Write(DiscountedPriceDisplay, SpecialOfferPricing::FormatPrice(price, code, font));
    SetOriginalPriceShown(true);
}

void SpecialOfferDisplay::OnShow() {
    AViewBehaviour::OnShow();
    if (quarnis::TimerView* view = TimerView.Get())
        if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>(); ladder && ladder->SpecialOfferTimer())
            view->SetBaseTimerController(ladder->SpecialOfferTimer());
    if (engine::Button* button = PurchaseButton.Get()) button->OnClick().AddListener(ClickListener());
    if (IAPPurchaseDisplay* purchase = _iapPurchaseButton.Get()) {
        purchase->OnPurchaseResult.Add(
            AIAPPurchaseDisplay::ResultEvent::DelegateType::Bind(this, &SpecialOfferDisplay::OnPurchaseResult));
        // Remembered so that OnHide removes the handler from the display it was added to, even if
        // _iapPurchaseButton refers to another by then.
        _listenedDisplay = purchase;
    }
}

void SpecialOfferDisplay::OnHide() {
    if (engine::Button* button = PurchaseButton.Get()) button->OnClick().RemoveListener(ClickListener());
    if (IAPPurchaseDisplay* purchase = _listenedDisplay.Get())
        purchase->OnPurchaseResult.Remove(
            AIAPPurchaseDisplay::ResultEvent::DelegateType::Bind(this, &SpecialOfferDisplay::OnPurchaseResult));
    _listenedDisplay.Reset();
    AViewBehaviour::OnHide();
}

void SpecialOfferDisplay::OnPurchaseClick() {
    // Set before the pause, so that a listener called because of the timer change already sees the
    // purchase as in progress.
    IsPurchaseInProgress = true;
    if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>()) ladder->PauseTimer();
}

void SpecialOfferDisplay::OnPurchaseResult(StoreProduct* product, bool success, PurchaseFailureReason) {
    // Cleared before the timer resumes: if the offer expires then, ShopSpecialOfferDisplay must no
    // longer hold back its refresh.
    IsPurchaseInProgress = false;
    ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    if (!success) {
        if (ladder != nullptr) ladder->ResumeTimer();
        return;
    }
    // The ladder learns of the sale before ResultSignal goes out, because the shop frame answers
    // that signal by reading the active offer from the ladder. A failed purchase raises no signal.
    if (ladder != nullptr) ladder->OnSpecialOfferBought(_currentOffer, product);
    ResultSignal.Dispatch(true);
}

void SpecialOfferDisplay::OnValidationResult(StoreProduct*, bool successful, const std::string&) {
    // A successful validation needs nothing here, since the sale is reported from
    // OnPurchaseResult.
    if (successful) return;
    IsPurchaseInProgress = false;
    if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>()) ladder->ResumeTimer();
}

} // namespace quarnis
