/*
 * Runs one credit query per accepted click and turns its answer into a button state. OnClick gets
 * a promise from the advert service, and the promise later calls OnCurrencyUpdateReceived or
 * OnFailedToGetUpdate. A received report goes through the offer wall manager, which works out the
 * reward that OnRewardReceived is given. _currentState links these steps and blocks a second query
 * while one is running. The two claim methods stand apart from this path and share one order:
 * claim, reset, confirm.
 */
#include "services/ads/AOfferWallCurrencyUpdateButton.h"

#include "services/ads/IAds.h"
#include "services/ads/IOfferWallManager.h"

#include "economy/rewards/IGlobalCurrencyClaimer.h"
#include "economy/rewards/RewardUtils.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(AOfferWallCurrencyUpdateButton, "Quarnis.AOfferWallCurrencyUpdateButton", "Quarnis",
                     AViewBehaviour)
    .Abstract();

void AOfferWallCurrencyUpdateButton::OnShow() {
    AViewBehaviour::OnShow();
    // Adding and removing each build the delegate anew, so both go through ClickListener() to name
    // the same object and method. It leads to the virtual OnClick, so an override receives the
    // click.
    if (engine::Button* button = _button.Get()) button->OnClick().AddListener(ClickListener());
    SetState(BtnState::Idle);
}

void AOfferWallCurrencyUpdateButton::OnHide() {
    AViewBehaviour::OnHide();
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(ClickListener());
}

void AOfferWallCurrencyUpdateButton::OnDestroy() {
    // Taken off before _button is cleared, because that reference is the way to the button's
    // signal.
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(ClickListener());
    AViewBehaviour::OnDestroy();
    _button = nullptr;
}

void AOfferWallCurrencyUpdateButton::SetState(BtnState state) {
    engine::Ref<StatePresetBehaviour>* preset = nullptr;
    switch (state) {
    case BtnState::Idle: preset = &IdlePreset; break;
    case BtnState::WaitingForResult: preset = &WaitingForResultPreset; break;
    case BtnState::Failed: preset = &FailedPreset; break;
    case BtnState::NothingNew: preset = &NothingNewPreset; break;
    }
    // Thrown before anything changes: a value of 7 gives "state: 7" and leaves the current state
    // as it was. An unassigned preset is no error; the state is still recorded, without a visual
    // change.
    if (preset == nullptr) throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)));
    if (StatePresetBehaviour* behaviour = preset->Get()) behaviour->Apply();
    _currentState = state;
}

void AOfferWallCurrencyUpdateButton::OnClick() {
    if (_currentState != BtnState::Idle) return;
    IAds* ads = Service<IAds>();
    const OfferWallCurrencyPromisePtr promise = ads != nullptr ? ads->GetOfferWallCurrencyUpdate() : nullptr;
    if (!promise) {
        SetState(BtnState::Failed);
        return;
    }
    // Set before Then, because a promise that is already settled runs its continuation at once. In
    // the other order, this line would overwrite the final state and the button would stay
    // waiting.
    SetState(BtnState::WaitingForResult);
    // Bound to this component: an answer after it is gone calls nothing.
    promise->Then(
        OfferWallCurrencyPromise::OnFulfilled::Bind(this, &AOfferWallCurrencyUpdateButton::OnCurrencyUpdateReceived),
        OfferWallCurrencyPromise::OnFailed::Bind(this, &AOfferWallCurrencyUpdateButton::OnFailedToGetUpdate));
}

void AOfferWallCurrencyUpdateButton::OnCurrencyUpdateReceived(const std::vector<OfferWallCurrencyUpdate>& updates) {
    if (!engine::IsAlive(this)) return;
    IOfferWallManager* manager = Service<IOfferWallManager>();
    if (manager == nullptr) {
        SetState(BtnState::Failed);
        return;
    }
    if (updates.empty()) {
        SetState(BtnState::NothingNew);
        return;
    }
    std::shared_ptr<IRewardInstance> reward;
    if (manager->TryGetRewardDifference(updates, reward)) {
        OnRewardReceived(reward);
    } else {
        // Waiting for good would refuse every click until the button is shown again.
        SetState(BtnState::NothingNew);
    }
}

void AOfferWallCurrencyUpdateButton::OnFailedToGetUpdate(const std::string&) { SetState(BtnState::Failed); }

void AOfferWallCurrencyUpdateButton::OnRewardReceived(const std::shared_ptr<IRewardInstance>&) {
    SetState(BtnState::Idle);
}

bool AOfferWallCurrencyUpdateButton::ClaimReward(const std::shared_ptr<IRewardInstance>& rewardInstance, bool) {
    IGlobalCurrencyClaimer* claimer = Service<IGlobalCurrencyClaimer>();
    IOfferWallManager* manager = Service<IOfferWallManager>();
    // Both services are checked before claiming, so no reward is claimed that the manager could
    // not be told about. A failed claim returns before the confirmation. The unnamed bool has no
    // effect here.
    if (claimer == nullptr || manager == nullptr || !claimer->TryClaim(rewardInstance)) return false;
    RewardUtils::ResetClaimedState(rewardInstance);
    manager->ConfirmRewardsAsClaimed(rewardInstance);
    return true;
}

std::shared_ptr<AOfferWallCurrencyUpdateButton::UpdatedCurrencyList>
AOfferWallCurrencyUpdateButton::ClaimRewardSilently(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    IGlobalCurrencyClaimer* claimer = Service<IGlobalCurrencyClaimer>();
    IOfferWallManager* manager = Service<IOfferWallManager>();
    if (claimer == nullptr || manager == nullptr) return nullptr;
    std::shared_ptr<UpdatedCurrencyList> updated;
    if (!claimer->TryClaimSilently(rewardInstance, true, updated)) return nullptr;
    RewardUtils::ResetClaimedState(rewardInstance);
    manager->ConfirmRewardsAsClaimed(rewardInstance);
    // A successful claim without display handles gives an empty list, which keeps null as the sign
    // of failure.
    return updated ? updated : std::make_shared<UpdatedCurrencyList>();
}

} // namespace quarnis
