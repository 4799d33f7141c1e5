#pragma once
// Puts the current skin's sound groups under the sound middleware before the middleware sets up its
// groups: the middleware's children that carry a GameFactoryAudioGroupHandler go at once, then each
// handler of the skin's sound-group bundle (in the bundle's order, read from the bundle itself, not
// through the references) is copied under the middleware and named after its group. Without a current
// skin nothing is added.

#include "engine/core/ScriptBehaviour.h"

namespace engine {
class SoundMiddleware;
}

namespace quarnis {

class GameFactoryAudioManager : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    // Listens from creation on; a destroyed manager is dropped from the event's listeners.
    void Awake() override;

private:
    void OnBeforeGroupsInitialised(engine::SoundMiddleware* middleware);
};

} // namespace quarnis
