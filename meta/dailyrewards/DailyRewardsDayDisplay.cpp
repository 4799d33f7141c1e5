/*
 * Drives an Animator and a multi-state preset from one DailyRewardState, so both show the same
 * look of the day. Initialize sets the resting look and may be repeated on the same object;
 * PlayClaimAnim instead moves the day to claimed through the animation. The registered animation
 * events come back to the two handlers, which pass them on as signals. Parts that are not set are
 * skipped.
 */
#include "meta/dailyrewards/DailyRewardsDayDisplay.h"

#include "economy/ui/RewardDefinitionDisplayController.h"

#include "view/states/MultiStatePresetBehaviour.h"

#include "economy/records/IRewardDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/AnimationEventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyRewardsDayDisplay, "Quarnis.DailyRewardsDayDisplay", "Quarnis", ParentViewBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(DailyRewardsDayDisplay, OnAnimationReadyToInvokeClaim);
ENGINE_REGISTER_ANIMATION_EVENT(DailyRewardsDayDisplay, OnClaimAnimEnd);

engine::Button* DailyRewardsDayDisplay::ClaimButton() const { return claimButton.Get(); }

void DailyRewardsDayDisplay::Initialize(const std::shared_ptr<IRewardDefinition>& reward, int dayIndex,
                                        DailyRewardState state) {
    // The index counts from zero, so index 0 reads "1".
    if (engine::RichTextLabel* text = dayIndexText.Get()) text->SetText(std::to_string(dayIndex + 1));
    if (RewardDefinitionDisplayController* display = rewardDisplay.Get()) {
        display->CleanDisplay();
        display->SetRewardDefinition(reward.get());
    }
    if (engine::Animator* anim = animator.Get()) {
        anim->SetTrigger(RESTART);
        // Both flags are cleared before at most one is set, so a display used before keeps nothing
        // of its former state.
        anim->SetBool(CLAIMED, false);
        anim->SetBool(READY_TO_CLAIM, false);
        if (state == DailyRewardState::Claimed) anim->SetBool(CLAIMED, true);
        if (state == DailyRewardState::ReadyToClaim) anim->SetBool(READY_TO_CLAIM, true);
    }
    ApplyState(state);
}

void DailyRewardsDayDisplay::PlayClaimAnim() {
    if (engine::Animator* anim = animator.Get()) {
        // A refresh while the day stood still leaves its Restart set (a transition to the state it is in
        // never fires), which would cut the claim short before its events.
        anim->ResetTrigger(RESTART);
        anim->SetTrigger(CLAIM);
        anim->SetBool(CLAIMED, true);
        anim->SetBool(READY_TO_CLAIM, false);
    }
    ApplyState(DailyRewardState::Claimed);
}

void DailyRewardsDayDisplay::ResetState() {
    engine::Animator* anim = animator.Get();
    if (anim == nullptr) return;
    // Rebind puts the animator back to its defaults; the preset look is left as it was.
    anim->Rebind();
    anim->SetTrigger(RESTART);
    anim->SetBool(CLAIMED, false);
    anim->SetBool(READY_TO_CLAIM, false);
}

void DailyRewardsDayDisplay::ApplyState(DailyRewardState state) {
    // The preset is looked up by the enumerator's name, so renaming a DailyRewardState value needs
    // the presets renamed too.
    if (MultiStatePresetBehaviour* states = multiState.Get())
        states->ApplyState(std::string(base::runtime::EnumName(state)));
}

} // namespace quarnis
