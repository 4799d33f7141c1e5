#pragma once
// The object action of an audio mixer: one exposed float parameter by name.

#include "engine/audio/AudioMixer.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class AudioMixerSetFloatTweenAction : public ATweenObjectActionOf<engine::AudioMixer, MixerParameterFields> {
protected:
    platform::tween::Tween GetTween(engine::AudioMixer& target) const override;
};

} // namespace quarnis
