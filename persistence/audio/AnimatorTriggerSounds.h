#pragma once
// Sounds meant to be played from animation events, by index into its presets or by group name.

#include "persistence/audio/SoundPreset.h"

#include "engine/core/ScriptBehaviour.h"

#include <string>
#include <vector>

namespace quarnis {

class AnimatorTriggerSounds : public engine::ScriptBehaviour {
public:
    std::vector<SoundPreset> Sounds;

    // Nothing for an index outside the presets.
    void PlaySound(int index);
    void PlaySpecificSound(const std::string& groupName);
    SoundPreset GetDefaultValue() const { return SoundPreset::GetDefault(); }

    template <class V>
    void Fields(V& v) {
        v("Sounds", Sounds);
    }
};

} // namespace quarnis
