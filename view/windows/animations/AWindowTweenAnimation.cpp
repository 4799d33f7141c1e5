/*
 * Turns the designer's time window, ease and delay into a configured tween. Both playing
 * directions share SetupAnimation, which puts the target to its start look and asks the subclass
 * for the bare tween; the backward one then jumps to the end and runs in reverse.
 */
#include "view/windows/animations/AWindowTweenAnimation.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowTweenAnimation, "Vanto.Windows.Animations.AWindowTweenAnimation", "Vanto", engine::Asset);

// Duration 0.25 to 1 at time scale 2 gives a length of 0.75 * 2 = 1.5 and a delay of 0.5, ending
// at 2. A Min of zero or less means no delay and the full Max as length; a Max below a positive
// Min gives length 0.
float AWindowTweenAnimation::ScaledLength(float timeScale) const {
    const float length = Duration.Min <= 0.0f ? Duration.Max : std::max(0.0f, Duration.Max - Duration.Min);
    return length * timeScale;
}

float AWindowTweenAnimation::ScaledDelay(float timeScale) const {
    return Duration.Min > 0.0f ? Duration.Min * timeScale : 0.0f;
}

platform::tween::Tween AWindowTweenAnimation::SetupAnimation(engine::SceneObject* target, float timeScale) {
    SetToStartState(target);
    platform::tween::Tween tween = Animate(target, ScaledLength(timeScale));
    if (TimeScaleIndependent) tween.SetUpdate(true);
    if (OpenEaseType == EaseType::TweenEase) {
        tween.SetEase(OpenEase);
    } else {
        tween.SetEase(OpenCurve);
    }
    const float delay = ScaledDelay(timeScale);
    if (delay > 0.0f) tween.SetDelay(delay);
    return tween;
}

platform::tween::Tween AWindowTweenAnimation::Animate(engine::SceneObject* target, Callback onCompleteCallback,
                                                      float timeScale) {
    platform::tween::Tween tween = SetupAnimation(target, timeScale);
    if (onCompleteCallback) tween.OnComplete(std::move(onCompleteCallback));
    return tween;
}

platform::tween::Tween AWindowTweenAnimation::AnimateBack(engine::SceneObject* target, Callback onCompleteCallback,
                                                          float timeScale) {
    platform::tween::Tween tween = SetupAnimation(target, timeScale);
    // Auto-kill is off during the jump to the end, since a tween that kills itself on completion
    // could not be played backwards.
    tween.SetAutoKill(false);
    tween.Complete(false);
    if (onCompleteCallback) tween.OnRewind(std::move(onCompleteCallback));
    tween.PlayBackwards(ReverseDelay);
    tween.SetAutoKill(true);
    return tween;
}

} // namespace quarnis
