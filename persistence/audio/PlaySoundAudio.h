#pragma once
// Plays one sound group on request: a named variation or any, at its volume, pitch and delay.

#include "engine/audio/PlaySoundResult.h"
#include "engine/core/ScriptBehaviour.h"

#include <optional>
#include <string>

namespace quarnis {

enum class SoundVariationType { PlaySpecific = 0, PlayRandom = 1 };

class PlaySoundAudio : public engine::ScriptBehaviour {
public:
    std::string GroupName;
    SoundVariationType VariationType = SoundVariationType::PlayRandom;
    std::string VariationName;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float Delay = 0.0f;

    void PlaySoundAndForget();
    std::optional<engine::PlaySoundResult> PlaySound();

    template <class V>
    void Fields(V& v) {
        v("GroupName", GroupName);
        v("VariationType", VariationType);
        v("VariationName", VariationName);
        v("Volume", Volume);
        v("Pitch", Pitch);
        v("Delay", Delay);
    }

private:
    std::string Variation() const;
};

} // namespace quarnis
