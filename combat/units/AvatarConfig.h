#pragma once
// The avatar of a unit: its animator, main renderer and optional fade-out. It turns the events placed
// on the avatar's clips into typed signals, so that attacks, jumps, abilities, turning, loot drops and
// targetability are timed by the animations. A timed event's signal carries the seconds until its end
// event on the same clip, or none without one.

#include "combat/units/IRendererFadeOut.h"

#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class AnimationClip;
}

namespace quarnis {

class AvatarConfig : public engine::ScriptBehaviour {
public:
    using TimedSignal = base::signals::Signal<std::optional<float>>;

    engine::Animator* AvatarAnimator() const { return avatarAnimator.Get(); }
    engine::Renderer* AvatarRenderer() const { return avatarRenderer.Get(); }
    // Null when the avatar has none (or the referenced component is no fade-out).
    IRendererFadeOut* AvatarFadeOut() const;

    base::signals::Signal<>& AttackPrepared() { return _attackPrepared; }
    TimedSignal& AttackStarted() { return _attackStarted; }
    base::signals::Signal<>& AttackStopped() { return _attackStopped; }
    TimedSignal& Jumped() { return _jumped; }
    TimedSignal& RanToJump() { return _ranToJump; }
    base::signals::Signal<>& PerformStopped() { return _performStopped; }
    base::signals::Signal<>& DropLoot() { return _dropLoot; }
    base::signals::Signal<>& FindTarget() { return _findTarget; }
    base::signals::Signal<>& RotateTowardsStarted() { return _rotateTowardsStarted; }
    base::signals::Signal<>& RotateTowardsStopped() { return _rotateTowardsStopped; }
    base::signals::Signal<float>& SetMovementSpeedMultiplier() { return _setMovementSpeedMultiplier; }
    base::signals::Signal<bool>& CanBeTargeted() { return _canBeTargeted; }
    TimedSignal& AbilityStarted() { return _abilityStarted; }

    // Seconds from `startTime` to the last event of the clip named `endEvent` (negative when it lies
    // before); none without such an event, for a start time of −1, or without a clip.
    static std::optional<float> GetTimeBetweenEvents(const engine::AnimationClip* clip, float startTime,
                                                     std::string_view endEvent);

    // Whether the death clip in the animator's "DefaultDead" slot drops the loot by its event; false
    // without an override controller or without that clip.
    bool HasDropLootEvent() const;

    // Starts the avatar's fade-out with its authored timing; nothing without one.
    void FadeOut();

    // Animation event handlers (registered under their own names).
    void PrepareAttackByAnim() { _attackPrepared.Dispatch(); }
    void PerformAttackByAnim(const engine::AnimationEvent& e) { Timed(_attackStarted, e, "StopAttackByAnim"); }
    void StopAttackByAnim() { _attackStopped.Dispatch(); }
    void JumpUpByAnim(const engine::AnimationEvent& e) { Timed(_jumped, e, "JumpEndByAnim"); }
    void RunToJumpUpByAnim(const engine::AnimationEvent& e) { Timed(_ranToJump, e, "JumpEndByAnim"); }
    void JumpEndByAnim() {}
    void StopPerformingByAnim() { _performStopped.Dispatch(); }
    void DropLootByAnim() { _dropLoot.Dispatch(); }
    void FindTargetByAnim() { _findTarget.Dispatch(); }
    void StartRotateTowardsTargetByAnim() { _rotateTowardsStarted.Dispatch(); }
    void StopRotateTowardsTargetByAnim() { _rotateTowardsStopped.Dispatch(); }
    void SetMovementSpeedMultiplierByAnim(float multiplier) { _setMovementSpeedMultiplier.Dispatch(multiplier); }
    void SetCanBeTargetedByAnim() { _canBeTargeted.Dispatch(true); }
    void SetCanNotBeTargetedByAnim() { _canBeTargeted.Dispatch(false); }
    void StartAbilityByAnim(const engine::AnimationEvent& e) { Timed(_abilityStarted, e, "StopAbilityByAnim"); }
    void StopAbilityByAnim() {}
    // The event's object is the camera-shake preset; the run's camera shakes with it.
    void ShakeCameraByAnim(const std::shared_ptr<engine::Asset>& preset);

    engine::Ref<engine::Animator> avatarAnimator;
    engine::Ref<engine::Renderer> avatarRenderer;
    // Optional; a component that implements IRendererFadeOut.
    engine::Ref<engine::ScriptBehaviour> avatarFadeOut;

    template <class V>
    void Fields(V& v) {
        v("avatarAnimator", avatarAnimator);
        v("avatarRenderer", avatarRenderer);
        v("avatarFadeOut", avatarFadeOut);
    }

private:
    static void Timed(TimedSignal& signal, const engine::AnimationEvent& e, std::string_view endEvent) {
        signal.Dispatch(GetTimeBetweenEvents(e.Clip(), e.time, endEvent));
    }

    base::signals::Signal<> _attackPrepared;
    TimedSignal _attackStarted;
    base::signals::Signal<> _attackStopped;
    TimedSignal _jumped;
    TimedSignal _ranToJump;
    base::signals::Signal<> _performStopped;
    base::signals::Signal<> _dropLoot;
    base::signals::Signal<> _findTarget;
    base::signals::Signal<> _rotateTowardsStarted;
    base::signals::Signal<> _rotateTowardsStopped;
    base::signals::Signal<float> _setMovementSpeedMultiplier;
    base::signals::Signal<bool> _canBeTargeted;
    TimedSignal _abilityStarted;
};

} // namespace quarnis
