#pragma once
// The object action of an audio mixer: one exposed float parameter by name.

#include "engine/audio/AudioMixer.h"
#include "view/tweens/ATweenObjectActionOf.h"

#include <string>

namespace quarnis {

class AudioMixerSetFloatTweenAction : public ATweenObjectActionOf<engine::AudioMixer> {
public:
    template <class V>
    void Fields(V& v) {
        ATweenObjectAction::Fields(v);
        v("_Name", _Name);
        v("_Value", _Value);
    }

protected:
    platform::tween::Tween GetTween(engine::AudioMixer& target) const override;

private:
    std::string _Name{};
    float _Value = 0.0f;
};

} // namespace quarnis
