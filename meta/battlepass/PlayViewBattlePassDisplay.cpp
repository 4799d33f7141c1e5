/*
 * Keeps the panel in step with the battle pass service. Awake asks for the service, OnService
 * subscribes Refresh to its season signal, and OnShow refreshes as well, so changes are picked up
 * whenever the view appears. Refresh reads every value anew from the service; the stored pointer
 * serves only to pair the subscription with its removal in OnDestroy.
 */
#include "meta/battlepass/PlayViewBattlePassDisplay.h"

#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassTexts.h"

#include "view/states/AToggleableBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "persistence/localisation/UniversalParamProvider.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayViewBattlePassDisplay, "Quarnis.PlayViewBattlePassDisplay", "Quarnis", AViewBehaviour);

namespace {
using ServiceCallback = base::runtime::Delegate<void(BattlePassManager*)>;
}

void PlayViewBattlePassDisplay::Awake() {
    AViewBehaviour::Awake();
    AGame::WhenService<BattlePassManager>()->Then(ServiceCallback::Bind(this, &PlayViewBattlePassDisplay::OnService));
}

void PlayViewBattlePassDisplay::OnService(BattlePassManager* service) {
    // Being handed the same service again must not add a second listener, or each signal would
    // refresh the panel twice.
    if (service == nullptr || _service == service) return;
    _service = service;
    service->SeasonStateChanged.AddListener(
        base::signals::Signal<>::Callback::Bind(this, &PlayViewBattlePassDisplay::Refresh));
}

void PlayViewBattlePassDisplay::OnDestroy() {
    AGame::WhenService<BattlePassManager>()->RemoveListener(
        ServiceCallback::Bind(this, &PlayViewBattlePassDisplay::OnService));
    // The stored pointer is dereferenced only while the registry still returns that same service.
    // If the service is gone or replaced, the address is merely compared and the removal is
    // skipped.
    if (_service != nullptr && Service<BattlePassManager>() == _service)
        _service->SeasonStateChanged.RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &PlayViewBattlePassDisplay::Refresh));
    _service = nullptr;
    AViewBehaviour::OnDestroy();
}

void PlayViewBattlePassDisplay::OnShow() {
    AViewBehaviour::OnShow();
    Refresh();
}

void PlayViewBattlePassDisplay::Refresh() {
    BattlePassManager* service = Service<BattlePassManager>();
    if (service == nullptr) return;
    const bool pass = service->PassUnlocked();
    // With the pass, completion is measured on the bonus bank, where 5 bank tiers switch the
    // toggle on at bank tier 4. Without it the regular tiers decide, so a maximum of 30 needs tier
    // 30.
    if (AToggleableBehaviour* toggle = seasonCompletedToggle.Get())
        toggle->SetState(pass ? service->CurrentBonusBankTier() >= service->BonusBankTierCount() - 1
                              : service->CurrentTier() >= service->MaxTier());
    BattlePassTexts::SetParam(currentSeasonParamsManager.Get(), "SeasonNumParam",
                              std::to_string(service->CurrentSeasonIndex()));
    BattlePassTexts::SetProgress(rewardProgressBar.Get(), rewardProgressText.Get(), service->CurrentKilledEnemies(),
                                 service->CurrentTargetKilledEnemies());
    BattlePassTexts::SetNumber(currentTierText.Get(), service->CurrentTier());
    if (MultiStatePresetBehaviour* state = displayState.Get()) {
        // The first match wins, so an unseen season shows as new even while rewards wait to be
        // claimed.
        const char* name = !service->SeasonAvailable()         ? "WaitForSeason"
                           : !service->HasSeenLatestSeason()   ? "NewSeason"
                           : service->HasAnyUnclaimedRewards() ? "ClaimReward"
                                                               : "SeasonProgress";
        state->ApplyState(name);
    }
}

} // namespace quarnis
