#pragma once
// The object actions of an audio source: its volume and pitch.

#include "engine/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/TweenActionFields.h"

namespace quarnis {

class AudioSourceFadeTweenAction : public ATweenObjectActionOf<engine::AudioSource, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::AudioSource& target) const override;
};

class AudioSourcePitchTweenAction : public ATweenObjectActionOf<engine::AudioSource, EndValueField<float>> {
protected:
    platform::tween::Tween GetTween(engine::AudioSource& target) const override;
};

} // namespace quarnis
