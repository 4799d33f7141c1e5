/*
 * Carries out the exchange behind a confirm button and what follows it. HandleExchange settles the
 * price, has the global claimer grant the reward, and on success spends, opens the claim window
 * and reports the purchase. DisplayReward can give that window two callbacks, one telling whether
 * another claim is affordable and one making it. Services are looked up at each use, and the
 * window steps simply end when the window manager is absent.
 */
#include "meta/offers/AQNConfirmOfferExchangeButton.h"

#include "meta/chests/AChest.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/ClaimWindowContext.h"
#include "meta/records/OfferDataSO.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/RewardUtils.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"

namespace quarnis {

// Registered as abstract because ShouldClaimAgain is pure virtual: a concrete button has to decide
// whether its claim window offers another round.
ENGINE_REGISTER_TYPE(AQNConfirmOfferExchangeButton, "Quarnis.AQNConfirmOfferExchangeButton", "Quarnis",
                     VCOfferExchangeButton)
    .Abstract();

std::shared_ptr<ChestVisualDefinition>
AQNConfirmOfferExchangeButton::FirstChestVisual(const std::shared_ptr<IRewardInstance>& reward) {
    const auto chests = RewardUtils::ExtractRewardInstanceType<ChestRewardInstance>(reward, nullptr);
    if (!chests || chests->empty() || !chests->front()->ChestDefinition()) return nullptr;
    return chests->front()->ChestDefinition()->VisualDefinition;
}

void AQNConfirmOfferExchangeButton::MarkOffersDirty() {
    // The save data is asked for its offers only once it is loaded; before that there is nothing
    // to mark. The flag is the one HandleExchange passes when it spends the price.
    if (OfferDataSO* offers = SaveData::IsLoaded() ? SaveData::OfferData() : nullptr)
        offers->SetDirty(DirtyFlag::OnApplicationPause);
}

void AQNConfirmOfferExchangeButton::OnShow() {
    VCOfferExchangeButton::OnShow();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    ToggleText* color = ButtonColor.Get();
    if (!Button || currencies == nullptr || currencies->GetGlobalWallet() == nullptr || color == nullptr) return;
    // The colour state is on only when a price is shown and the wallet covers it; a button without
    // a price gets the off state. The wallet is checked beforehand, so without one the colour is
    // left untouched.
    color->SetState(Price() && currencies->HasEnoughCurrency(Price().get()));
}

bool AQNConfirmOfferExchangeButton::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    return claimer != nullptr && claimer->CanBeFullyClaimed(rewardInstance);
}

std::shared_ptr<ICurrencyAmount>
AQNConfirmOfferExchangeButton::PriceToSpend(const std::shared_ptr<VirtualCurrencyOfferInstance>& instance) const {
    // The shown price wins over the instance's, so that the player pays the amount seen on the
    // button even if the two differ.
    if (Price()) return Price();
    return instance ? instance->GetPrice() : nullptr;
}

bool AQNConfirmOfferExchangeButton::HandleExchange(const std::shared_ptr<AVirtualCurrencyOfferDefinition>&,
                                                   const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) {
    if (SoundModel* sounds = SoundModel::Instance())
        if (!sounds->ExchangeComplete.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->ExchangeComplete);
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    if (claimer == nullptr || !offerInstance) return false;
    const std::shared_ptr<ICurrencyAmount> price = PriceToSpend(offerInstance);
    // A negative price would pay the player for taking the reward.
    if (const auto* amount = dynamic_cast<const CurrencyAmountInt*>(price.get()); amount && amount->Value() < 0) {
        engine::Log::Error("[AQNConfirmOfferExchangeButton] The offer '" + offerInstance->OfferID() +
                               "' has a price below 0; it is not exchanged",
                           this);
        return false;
    }
    const std::shared_ptr<IRewardInstance> reward = offerInstance->RewardInstance();
    // Claiming comes before spending because the claimer may refuse: in the reverse order a
    // refused reward would already have cost the player its price.
    const bool claimed = claimer->TryClaimSilently(reward, false);
    if (claimed) {
        // An offer without a price object is granted with nothing spent.
        if (ICurrencyManager* currencies = Service<ICurrencyManager>(); currencies != nullptr && price)
            currencies->SpendCurrency(price.get(), DirtyFlag::OnApplicationPause);
        DisplayReward(reward);
        LogHandleEvent(reward);
    }
    // Reached after a refused claim as well, but not after the early returns above.
    MarkOffersDirty();
    return claimed;
}

void AQNConfirmOfferExchangeButton::HandleNotEnoughCurrency() {
    const auto price = std::dynamic_pointer_cast<CurrencyAmountInt>(Price());
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    // Only a whole-number price names the currency the shop should open on, so with no price or
    // one of another type no window opens.
    if (!price || windows == nullptr || !catalogue) return;
    windows->OpenWindowOnRoot(catalogue->Shop(), ObjectValue::Of(price->CurrencyDefinition()));
}

void AQNConfirmOfferExchangeButton::DisplayReward(const std::shared_ptr<IRewardInstance>& reward) {
    if (!OpenClaimWindow || !ClaimWindowDefinition) return;
    const std::shared_ptr<ChestVisualDefinition> visual = FirstChestVisual(reward);
    // Without another round the context carries just the reward and the chest's look, and no
    // callbacks are built.
    if (!ShouldClaimAgain()) {
        OpenClaimWindowOn(ObjectValue::Of(std::make_shared<ClaimWindowContext>(reward, visual)));
        return;
    }
    // Copied so that both callbacks share ownership of the definition and do not touch this
    // button; they keep working on the same offer even if the button is given another one while
    // the claim window is open.
    const std::shared_ptr<AVirtualCurrencyOfferDefinition> definition = OfferDefinition();
    ClaimWindowContext::GetClaimAgainState state = [definition](std::shared_ptr<ICurrencyAmount>& price) {
        // The price is handed out before the checks, so the caller receives it even when the
        // answer is false for lack of currency. An unpriced or free offer also answers false.
        price = definition ? definition->GetPrice() : nullptr;
        if (!price || price->IsFree()) return false;
        ICurrencyManager* currencies = Service<ICurrencyManager>();
        return currencies != nullptr && currencies->HasEnoughCurrency(price.get());
    };
    ClaimWindowContext::GetRewardResult again =
        [definition](std::shared_ptr<IRewardInstance>& next,
                     std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList>& currencies,
                     std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList>& items) {
            // Each further round rolls a new reward from the definition. It is stored in next
            // before the claim is tried, so a refused round can still leave a reward there; only
            // the return value tells whether it was granted. The claimer receives the two lists
            // for its currency and item updates.
            next = definition ? definition->CreateReward(false) : nullptr;
            IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
            if (!next || claimer == nullptr || !claimer->CanBeFullyClaimed(next)) return false;
            return claimer->TryClaimSilently(next, false, currencies, items);
        };
    OpenClaimWindowOn(ObjectValue::Of(std::make_shared<ClaimWindowContext>(reward, state, again, visual)));
}

void AQNConfirmOfferExchangeButton::OpenClaimWindowOn(const ObjectValue& context) {
    IWindowManager* windows = Service<IWindowManager>();
    if (windows == nullptr) return;
    const WindowDetail::Ptr record = windows->OpenWindowOnRoot(
        ClaimWindowDefinition, context,
        WindowDetail::ClosedCallback::Bind(this, &AQNConfirmOfferExchangeButton::ClaimWindowClosed));
    if (!record) return;
    // The parent reference is copied into the callback and resolved only as the claim window
    // closes, so a parent that is unset by then is skipped. This hook is separate from the closed
    // callback bound above, which leads to ClaimWindowCallback.
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [parent = ParentWindowController](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr&) {
            if (BaseWindowController* window = parent.Get()) window->CloseWindow();
        }));
}

void AQNConfirmOfferExchangeButton::LogHandleEvent(const std::shared_ptr<IRewardInstance>& simplifiedOfferInstance) {
    const std::shared_ptr<VirtualCurrencyOfferInstance>& instance = OfferInstance();
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& definition = OfferDefinition();
    // The instance's id is preferred because a definition may compute its id from changing state;
    // with neither, the event carries an empty id.
    const std::string offerID = instance ? instance->OfferID() : definition ? definition->OfferID() : std::string();
    std::shared_ptr<ICurrencyAmount> price;
    if (instance && instance->GetPrice())
        price = instance->GetPrice();
    else if (definition)
        price = definition->GetPrice();
    const auto intPrice = std::dynamic_pointer_cast<CurrencyAmountInt>(price);
    // A missing price is allowed and reported as null; only a price that exists but is not a
    // CurrencyAmountInt throws, as the event could not carry it.
    if (price && !intPrice)
        throw engine::InvalidCastException("[AQNConfirmOfferExchangeButton] The price of the offer '" + offerID +
                                           "' is not a whole-number amount");
    LogEventInternal(offerID, intPrice, definition ? definition->RewardDefinition() : nullptr, simplifiedOfferInstance);
}

void AQNConfirmOfferExchangeButton::LogEventInternal(const std::string& offerID,
                                                     const std::shared_ptr<CurrencyAmountInt>& price,
                                                     const std::shared_ptr<IRewardDefinition>& rewardDefinition,
                                                     const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<IRewardInstance> reward = rewardInstance;
    // This roll only fills the event and is not claimed. HandleExchange passes the reward it has
    // claimed, so the report then shows what the player received.
    if (!reward && rewardDefinition) reward = rewardDefinition->CreateReward(false);
    if (EventAggregator* events = Game::EventAggregator())
        events->Trigger(EventPurchaseCompleted(offerID, PurchaseType(), price, reward));
}

} // namespace quarnis
