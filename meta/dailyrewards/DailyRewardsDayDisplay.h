/*
 * Holds the scene references of one day and relays its animation's moments to listeners. The owner
 * calls Initialize to set the look, then PlayClaimAnim for a claim, and listens to the two signals
 * to learn how far that animation has come. The display itself claims nothing: it only exposes its
 * button.
 */
#pragma once
// One day of the daily rewards window: its number, its reward and its look. The claim animation calls
// OnAnimationReadyToInvokeClaim when the reward should fly and OnClaimAnimEnd when it has ended.

#include "meta/dailyrewards/DailyRewardState.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <memory>

namespace engine {
class Button;
class RichTextLabel;
} // namespace engine

namespace quarnis {

class IRewardDefinition;
class MultiStatePresetBehaviour;
class RewardDefinitionDisplayController;

class DailyRewardsDayDisplay : public ParentViewBehaviour {
public:
    // Hashes of the animator's parameter names; they must match the names in the animator
    // controller, or setting them has no effect.
    static constexpr int CLAIMED = engine::Animator::StringToHash("Claimed");
    static constexpr int READY_TO_CLAIM = engine::Animator::StringToHash("ReadyToClaim");
    static constexpr int CLAIM = engine::Animator::StringToHash("Claim");
    static constexpr int RESTART = engine::Animator::StringToHash("Restart");

    engine::Ref<engine::Animator> animator;
    engine::Ref<RewardDefinitionDisplayController> rewardDisplay;
    engine::Ref<engine::RichTextLabel> dayIndexText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<MultiStatePresetBehaviour> multiState;
    // Raised from the animation's events, not by a timer: a claim animation cut short before an
    // event never raises its signal.
    base::signals::Signal<> AnimationClaimSignal;
    base::signals::Signal<> ClaimAnimEnd;

    engine::Button* ClaimButton() const;

    void Initialize(const std::shared_ptr<IRewardDefinition>& reward, int dayIndex, DailyRewardState state);
    void PlayClaimAnim();
    void ResetState();
    // The animation reaches this handler by its registered name, so a rename must cover the
    // registration and the clip's event.
    void OnAnimationReadyToInvokeClaim() { AnimationClaimSignal.Dispatch(); }
    void OnClaimAnimEnd() { ClaimAnimEnd.Dispatch(); }

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("animator", animator);
        v("rewardDisplay", rewardDisplay);
        v("dayIndexText", dayIndexText);
        v("claimButton", claimButton);
        v("multiState", multiState);
    }

private:
    void ApplyState(DailyRewardState state);
};

} // namespace quarnis
