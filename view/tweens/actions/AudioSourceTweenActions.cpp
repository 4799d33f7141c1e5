/*
 * Builds the tweens that carry an audio source's volume or pitch to the end value held in the
 * action. Each method gives ObjectPropertyTween a getter and a setter that receive the source as a
 * parameter, so the lambdas capture nothing and the source itself is passed once, as the first
 * argument.
 */
#include "view/tweens/actions/AudioSourceTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/tweens/ObjectPropertyTween.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AudioSourceFadeTweenAction, "Vanto.Tweens.AudioSourceFadeTweenAction", "Vanto",
                     ATweenObjectAction);
ENGINE_REGISTER_TYPE(AudioSourcePitchTweenAction, "Vanto.Tweens.AudioSourcePitchTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween AudioSourceFadeTweenAction::GetTween(engine::AudioSource& t) const {
    return ObjectPropertyTween<float>(
        t, [](engine::AudioSource& s) { return s.Volume(); }, [](engine::AudioSource& s, float v) { s.SetVolume(v); },
        _EndValue, _Duration);
}

platform::tween::Tween AudioSourcePitchTweenAction::GetTween(engine::AudioSource& t) const {
    return ObjectPropertyTween<float>(
        t, [](engine::AudioSource& s) { return s.Pitch(); }, [](engine::AudioSource& s, float v) { s.SetPitch(v); },
        _EndValue, _Duration);
}

} // namespace quarnis
