/*
 * Shows the account level and experience on a bar, then has pending level rewards granted and
 * plays them back step by step. PerformUpdate lets ProfileLevelUpSteps do the granting and
 * receives a finished list; the PlaySteps routine only animates that list, so granting never waits
 * on the animation. The fill tween is shared by the routine and OnDestroy, which stops it.
 */
#include "runs/ui/ProfileLevelUpDisplayController.h"

#include "runs/ui/ProfileLevelUpSteps.h"
#include "runs/ui/RewardFlyIn.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"

#include "persistence/savedata/PlayerProfileManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/GraphicTweens.h"

#include <memory>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(ProfileLevelUpDisplayController, "Quarnis.ProfileLevelUpDisplayController", "Quarnis",
                     AViewBehaviour);

void ProfileLevelUpDisplayController::Awake() {
    AViewBehaviour::Awake();
    const PlayerProfileManager* profile = Service<PlayerProfileManager>();
    if (profile == nullptr) return;
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(ProfileLevelUpSteps::CurrentFill(*profile));
    if (PlayerLevelDisplayController* level = playerLevel.Get()) level->SetLevel(profile->CurrentLevel());
}

void ProfileLevelUpDisplayController::OnDestroy() {
    // A running tween would otherwise go on writing to a bar that is being destroyed.
    _fillTween.Kill();
    AViewBehaviour::OnDestroy();
}

void ProfileLevelUpDisplayController::PerformUpdate() {
    PlayerProfileManager* profile = Service<PlayerProfileManager>();
    if (profile == nullptr) return;
    std::vector<LevelUpHelperItem> steps = ProfileLevelUpSteps::Celebrate(*profile, Service<IGlobalRewardClaimer>());
    StartRoutine(PlaySteps(std::move(steps)));
}

// The list is taken by value because the routine outlives the call that started it and reads the
// steps after each wait.
engine::Routine ProfileLevelUpDisplayController::PlaySteps(std::vector<LevelUpHelperItem> steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const LevelUpHelperItem& step = steps[i];
        const bool last = i + 1 == steps.size();
        // A preview that grants nothing: only the handles that fly.
        std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
        std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
        if (step.reward) {
            IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
            const std::shared_ptr<IRewardInstance> preview = step.reward->CreateReward(false);
            if (claimer != nullptr && preview) claimer->TryFakeClaimSilently(preview, true, currencies, items);
        }
        engine::Image* bar = progressBar.Get();
        // The time is in proportion to the distance: from 0.4 to 1 with a fillTime of 0.6 it is
        // 0.6 * 0.6 = 0.36 s.
        const float duration = bar != nullptr ? (step.fill - bar->FillAmount()) * fillTime : 0.0f;
        if (bar != nullptr) {
            _fillTween.Kill();
            _fillTween = platform::tween::GraphicTweens::FillAmount(bar, step.fill, duration);
            if (last) _fillTween.SetEase(platform::tween::Ease::OutQuad);
        }
        const engine::Seconds wait{duration};
        co_await wait;
        // The wait and the tween may not end in the same frame; completing it here puts the bar at
        // the step's fill before it is emptied or moved on.
        if (_fillTween.IsActive()) _fillTween.Complete();
        if (PlayerLevelDisplayController* level = playerLevel.Get()) level->SetLevel(step.level);
        // Looked up again because the image may have gone during the wait.
        bar = progressBar.Get();
        if (!last && bar != nullptr) bar->SetFillAmount(0.0f);
        if (!step.reward) continue;
        const engine::RectTransform* root = rewardRoot.Get();
        RewardFlyIn::Perform(currencies, items, root != nullptr ? root->GetSceneObject() : nullptr);
    }
}

} // namespace quarnis
