#pragma once
// Placed on the root object of a sound-group template that a skin provides: the name the group takes
// under the sound middleware, and the middleware's group component on the same object.

#include "engine/audio/SoundGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <string>

namespace quarnis {

class GameFactoryAudioGroupHandler : public engine::ScriptBehaviour {
public:
    std::string audioGroupName;

    // Looked up on the same object at first use and kept.
    engine::SoundGroup* AudioGroup();
    const std::string& AudioGroupName() const { return audioGroupName; }
    // Designer aids: the object takes the group name, or the group name the object's.
    void UpdateName();
    void FromCurrentName();

    template <class V>
    void Fields(V& v) {
        v("audioGroupName", audioGroupName);
    }

private:
    engine::Ref<engine::SoundGroup> _audioGroup;
};

} // namespace quarnis
