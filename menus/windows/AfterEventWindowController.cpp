/*
 * Fills the window that follows an event run from the AfterLevelContext it is opened with.
 * Preparation shows the progress, claims a dead player's share of the room reward, then shows the
 * task and last the loot, so a claimed share is already in the run's totals when the reveal
 * starts. A context of another type fills nothing and only sets a flag, which OnWindowReady turns
 * into a close.
 */
#include "menus/windows/AfterEventWindowController.h"

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTaskGameBundle.h"

#include "runs/loot/LootManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/RewardFlyIn.h"
#include "runs/ui/RunLootReveal.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/RewardDivider.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(AfterEventWindowController, "Quarnis.AfterEventWindowController", "Quarnis",
                     WindowControllerExtended);

void AfterEventWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const AfterLevelContext* afterEvent = context.As<AfterLevelContext>();
    // Closed once ready: a window closed while it prepares would be opened again by the rest of the opening.
    _closeWhenOpened = afterEvent == nullptr;
    if (afterEvent == nullptr) return;
    ShowProgress(*afterEvent);
    if (afterEvent->Result == RunResultType::Died) GrantPartialRoomReward(*afterEvent);
    ShowTask(*afterEvent);
    ShowLoot();
}

void AfterEventWindowController::ShowProgress(const AfterLevelContext& context) {
    const bool completed = context.Result == RunResultType::Completed;
    if (AToggleableBehaviour* toggle = completedToggle.Get()) toggle->SetState(completed);
    // The context counts in whole percent: 45 gives a fill of 0.45 and the text "45%". A completed
    // run shows 100% whatever percentage the context carries.
    const float progress = completed ? 1.0f : static_cast<float>(context.CompletedPercentage) / 100.0f;
    if (engine::Image* fill = progressFill.Get()) fill->SetFillAmount(progress);
    if (engine::Text* text = progressText.Get())
        text->SetText(std::to_string(static_cast<long>(std::lround(progress * 100.0f))) + "%");
}

void AfterEventWindowController::GrantPartialRoomReward(const AfterLevelContext& context) {
    RunDataManager* run = Service<RunDataManager>();
    const std::shared_ptr<IRewardInstance> roomReward = run != nullptr ? run->CurrentRoomReward() : nullptr;
    const LootManager* loot = Service<LootManager>();
    const std::shared_ptr<RewardDivider> divider = loot != nullptr ? loot->LootDivider() : nullptr;
    // Past this line run is not null, because without it roomReward would be empty;
    // AddResourcesToTotal below relies on that.
    if (!roomReward || !divider) return;
    const std::shared_ptr<RewardInstanceList> parts = divider->DivideToInstances(roomReward, RoomRewardParts, nullptr);
    if (!parts) return;
    // Whole tenths only: 47 percent keeps 4 parts, 9 percent keeps none. A negative percentage is
    // raised to 0 before the cast, where it would turn into a huge count, and the minimum below
    // keeps the iterator range inside the list when there are fewer parts.
    const auto cleared = static_cast<std::size_t>(std::max(0, context.CurrentStageCompletedPercentage / 10));
    const std::size_t kept = std::min(cleared, parts->size());
    if (kept == 0) return;
    auto share = std::make_shared<MultiRewardInstance>(
        std::make_shared<RewardInstanceList>(parts->begin(), parts->begin() + static_cast<std::ptrdiff_t>(kept)));
    const std::shared_ptr<IRewardInstance> merged =
        CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(share);
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
    // Any refusal leaves before the totals and the fly-in, so neither shows a reward that was not
    // claimed.
    if (claimer == nullptr || !claimer->CanBeFullyClaimed(merged) ||
        !claimer->TryClaimSilently(merged, false, currencies, items))
        return;
    run->AddResourcesToTotal(merged);
    RewardFlyIn::Perform(currencies, items, nullptr);
}

void AfterEventWindowController::ShowTask(const AfterLevelContext& context) {
    // The cast gives null for a run without a bundle or with one of another kind; title, attempts
    // and picture then stay as they are.
    const auto* bundle = dynamic_cast<const DailyTaskGameBundle*>(context.GameBundle.get());
    const std::shared_ptr<DailyTaskDefinition> task = bundle != nullptr ? bundle->GetDefinition() : nullptr;
    if (!task) return;
    if (engine::Text* title = eventTitleText.Get()) title->SetText(task->NameLocalized().ToString());
    if (engine::Text* attempts = attemptsLeftText.Get())
        attempts->SetText(std::to_string(task->TotalAvailableStarts() - task->CurrentStartCount()));
    if (engine::Image* image = eventImage.Get()) image->SetSprite(task->BigImage());
}

void AfterEventWindowController::ShowLoot() {
    RunLootReveal::Show(lootDisplay.Get(), revealController, *this, _reveal);
}

void AfterEventWindowController::OnWindowReady() {
    WindowControllerExtended::OnWindowReady();
    if (!_closeWhenOpened) return;
    // Cleared before closing, so the request is used up by one ready call.
    _closeWhenOpened = false;
    CloseWindow();
}

} // namespace quarnis
