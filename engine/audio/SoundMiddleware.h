#pragma once
// The sound middleware's component: its child objects that carry a SoundGroup are its sound groups,
// found by their object names. When it is created it raises BeforeGroupsInitialised with itself, so
// that listeners can still change its children, and then sets up its groups from the children as they
// are at that moment. Sounds played through it are recorded in the order played; the record is emptied
// with the engine's statics.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/signals/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundGroup;

class SoundMiddleware : public Behaviour {
public:
    struct PlayedSound {
        std::string group;
        float volume = 1.0f;
    };

    SoundMiddleware() = default;

    // Plays the named sound group once at that volume (0..1).
    static void PlaySoundOnce(std::string_view groupName, float volume = 1.0f);
    static const std::vector<PlayedSound>& PlayedSounds();

    // Raised just before a middleware sets up its groups.
    static platform::signals::Signal<SoundMiddleware*>& BeforeGroupsInitialised();

    // The group of that name, or none; the first child of a name wins.
    SoundGroup* FindGroup(std::string_view name) const;
    // The groups in child order, as set up (a destroyed one reads as empty).
    const std::vector<Ref<SoundGroup>>& Groups() const { return _groups; }
    bool GroupsInitialised() const { return _initialised; }

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;

private:
    void InitializeGroups();

    std::vector<Ref<SoundGroup>> _groups;
    bool _initialised = false;
};

} // namespace engine
