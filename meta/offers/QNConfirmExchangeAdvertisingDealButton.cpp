/*
 * Shows a shop deal paid for with a video, either as a reward definition or as a rolled instance,
 * and claims its reward. Both show methods draw the base graphic first, then attach the watched
 * listener to the video button and switch on their own parent object; OnDestroy detaches the
 * listener. ClaimReward works from the offer currently held by the base class, then reports the
 * reward as an event and marks the offers dirty.
 */
#include "meta/offers/QNConfirmExchangeAdvertisingDealButton.h"

#include "meta/chests/ClaimWindowContext.h"
#include "meta/offers/AShopDealsDefinition.h"
#include "meta/offers/FreeDealDefinition.h"
#include "meta/shop/AdvertisingCornerManager.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "services/records/EventRewardCollected.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "view/windows/IWindowManager.h"

#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNConfirmExchangeAdvertisingDealButton, "Quarnis.QNConfirmExchangeAdvertisingDealButton",
                     "Quarnis", AQNConfirmOfferExchangeButton);

void QNConfirmExchangeAdvertisingDealButton::ListenToVideo() {
    // Must attach the same WatchedListener that OnDestroy removes, since the removal depends on
    // the two matching.
    if (VideoButton* video = AdveritisingButton.Get()) video->SignalVideoWatched().AddListener(WatchedListener());
}

void QNConfirmExchangeAdvertisingDealButton::OnDestroy() {
    // Detached before the base teardown: a video button that outlives this object would otherwise
    // signal a destroyed listener.
    if (VideoButton* video = AdveritisingButton.Get()) video->SignalVideoWatched().RemoveListener(WatchedListener());
    AQNConfirmOfferExchangeButton::OnDestroy();
}

// The description label has three outcomes: NotFoundTerm without a reward, hidden for a free deal,
// and the deal's own term for other shop deals.
void QNConfirmExchangeAdvertisingDealButton::ShowRewardDefinitionGraphic(
    const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    AQNConfirmOfferExchangeButton::ShowRewardDefinitionGraphic(rewardDefinition);
    platform::localisation::LabelLocalizer* description = DefDescription.Get();
    if (!rewardDefinition) {
        if (description != nullptr) description->SetTerm(NotFoundTerm);
        return;
    }
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offer = OfferDefinition();
    // A reward may be shown with no offer behind it; the base graphic then stands alone, with no
    // listener attached and the parent left as it was.
    if (!offer) return;
    ListenToVideo();
    if (engine::SceneObject* parent = DefParent.Get()) parent->SetActive(true);
    // Tested before the general deal type, because a free deal is also an AShopDealsDefinition and
    // would pass that cast too.
    if (dynamic_cast<const FreeDealDefinition*>(offer.get()) != nullptr) {
        if (description != nullptr) description->GetSceneObject()->SetActive(false);
        return;
    }
    const auto* deal = dynamic_cast<const AShopDealsDefinition*>(offer.get());
    // Only shop deals have a description to show, so another kind of offer here counts as a setup
    // error and is reported with its id.
    if (deal == nullptr)
        throw engine::InvalidCastException("[QNConfirmExchangeAdvertisingDealButton] The offer '" + offer->OfferID() +
                                           "' is not a shop deal");
    if (description != nullptr) description->SetTerm(deal->Description().Term);
}

// Mirrors the definition variant, but takes no text from the offer: the label is used only for
// NotFoundTerm and is hidden when a reward and its offer instance are present.
void QNConfirmExchangeAdvertisingDealButton::ShowRewardInstanceGraphic(
    const std::shared_ptr<IRewardInstance>& rewardInstance) {
    AQNConfirmOfferExchangeButton::ShowRewardInstanceGraphic(rewardInstance);
    platform::localisation::LabelLocalizer* description = InstDescription.Get();
    if (!rewardInstance) {
        if (description != nullptr) description->SetTerm(NotFoundTerm);
        return;
    }
    if (!OfferInstance()) return;
    ListenToVideo();
    if (engine::SceneObject* parent = InstParent.Get()) parent->SetActive(true);
    if (description != nullptr) description->GetSceneObject()->SetActive(false);
}

// Switches off only the instance's parent. The video listener stays attached until OnDestroy.
void QNConfirmExchangeAdvertisingDealButton::HideRewardInstanceGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardInstanceGraphic();
    if (engine::SceneObject* parent = InstParent.Get()) parent->SetActive(false);
}

void QNConfirmExchangeAdvertisingDealButton::HideRewardDefinitionGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardDefinitionGraphic();
    if (engine::SceneObject* parent = DefParent.Get()) parent->SetActive(false);
}

bool QNConfirmExchangeAdvertisingDealButton::HandleExchange(
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
    const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) {
    const bool exchanged = AQNConfirmOfferExchangeButton::HandleExchange(offerDefinition, offerInstance);
    // The refresh is requested whether or not the exchange succeeded, and the base's answer is
    // returned unchanged.
    if (AdvertisingCornerManager* corner = Service<AdvertisingCornerManager>()) corner->DispatchRefreshedOnEndOfFrame();
    return exchanged;
}

// Picks the reward, claims it with or without a window, then sends the event. Without a claimer it
// returns before anything is rolled.
void QNConfirmExchangeAdvertisingDealButton::ClaimReward() {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    if (claimer == nullptr) return;
    const std::shared_ptr<VirtualCurrencyOfferInstance>& instance = OfferInstance();
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& definition = OfferDefinition();
    std::shared_ptr<IRewardInstance> reward;
    // An existing instance comes first because its reward is already rolled; a new roll from the
    // definition could differ from what the player was shown.
    if (instance) {
        reward = instance->RewardInstance();
    } else if (definition) {
        const auto rolled =
            std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(definition->CreateOfferInstance(false));
        // If the definition yields no instance, or one of another type, the cast gives null and
        // the method ends at the next check.
        reward = rolled ? rolled->RewardInstance() : nullptr;
    }
    // Tested before any claim, so a reward that cannot be claimed in full sends no event and
    // leaves the offers as they are.
    if (!reward || !claimer->CanBeFullyClaimed(reward)) return;
    if (ClaimWindowDefinition) {
        const std::shared_ptr<IRewardInstance> flattened =
            CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(reward);
        // The flattened reward is what gets claimed and shown in the window, so the original has
        // to be marked as claimed separately.
        if (claimer->TryClaimSilently(flattened, false)) {
            reward->SetIsClaimed(true);
            if (AdvertisingCornerManager* corner = Service<AdvertisingCornerManager>())
                corner->DispatchRefreshedOnEndOfFrame();
            // The window lists the flattened reward, but the chest visual is looked up in the
            // original one.
            OpenClaimWindowOn(
                ObjectValue::Of(std::make_shared<ClaimWindowContext>(flattened, FirstChestVisual(reward))));
        }
    } else {
        // With no window set, the original reward goes to the claimer as it is, without
        // flattening.
        claimer->TryClaim(reward);
    }
    // Follows the same preference as the reward: the instance's id first, then the definition's.
    const std::string offerID = instance ? instance->OfferID() : definition ? definition->OfferID() : std::string();
    const GameModeManager* worlds = Service<GameModeManager>();
    // Without a game mode service the event carries the Normal difficulty.
    EventRewardCollected event(RewardType::AdCorner, reward, offerID,
                               worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal, false,
                               true);
    if (EventAggregator* events = Game::EventAggregator()) events->Trigger(event);
    MarkOffersDirty();
}

} // namespace quarnis
