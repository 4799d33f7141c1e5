/*
 * Moves a named float of an audio mixer to `_Value` over `_Duration`, reading and writing it by
 * name through the mixer.
 */
#include "view/tweens/actions/AudioMixerTweenActions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "platform/tween/Tweens.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(AudioMixerSetFloatTweenAction, "Vanto.Tweens.AudioMixerSetFloatTweenAction", "Vanto",
                     ATweenObjectAction);

platform::tween::Tween AudioMixerSetFloatTweenAction::GetTween(engine::AudioMixer& t) const {
    // A parameter that is not exposed reads as 0 and is not set.
    const engine::Ref<engine::AudioMixer> mixer(&t);
    // The lambdas hold their own copy of the name, so the running tween does not depend on this
    // action staying alive or unchanged.
    std::string name = _Name;
    return platform::tween::Tweens::To<float>(
               [mixer, name] {
                   float value = 0.0f;
                   mixer->GetFloat(name, value);
                   return value;
               },
               [mixer, name](float value) { mixer->SetFloat(name, value); }, _Value, _Duration)
        .SetTarget(&t);
}

} // namespace quarnis
