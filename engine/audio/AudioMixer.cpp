/*
 * Keeps float parameters in a list and finds them by exact, case-sensitive name with a linear
 * scan. Setting and reading reach only names already in the list; neither adds one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(AudioMixer, "Engine.AudioMixer", "Engine", Behaviour);

AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    for (Parameter& p : _parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Parameter* p = Find(name);
    if (!p) return false;
    p->value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const Parameter& p : _parameters) {
        if (p.name == name) {
            value = p.value;
            return true;
        }
    }
    return false;
}

void AudioMixer::ExposeParameter(std::string name, float value) {
    // Updating in place keeps a second call from adding a duplicate. The pointer from Find must
    // not outlive the push_back below, which may reallocate.
    if (Parameter* p = Find(name)) {
        p->value = value;
        return;
    }
    _parameters.push_back({std::move(name), value});
}

} // namespace engine
