#pragma once
// The object actions of an audio source: its volume and pitch.

#include "engine/audio/AudioSource.h"
#include "view/tweens/ATweenObjectActionOf.h"

namespace quarnis {

class AudioSourceFadeTweenAction : public ATweenObjectActionOf<engine::AudioSource> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::AudioSource& target) const override;

private:
    float _EndValue{};
};

class AudioSourcePitchTweenAction : public ATweenObjectActionOf<engine::AudioSource> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_EndValue", _EndValue);
    }

protected:
    platform::tween::Tween GetTween(engine::AudioSource& target) const override;

private:
    float _EndValue{};
};

} // namespace quarnis
