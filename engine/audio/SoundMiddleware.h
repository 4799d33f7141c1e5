#pragma once
// The sound middleware's component: its child objects that carry a SoundGroup are its sound groups,
// found by their object names. When it is created it raises BeforeGroupsInitialised with itself, so
// that listeners can still change its children, and then sets up its groups from the children as they
// are at that moment. The plays go to the middleware created last that is still alive.
//
// Every play asked for is recorded in the order asked, with what it asked and the variation that
// started (none when no middleware, group or variation answered); the record keeps the latest plays
// (at most MaxPlayedSounds) and is emptied with the engine's statics.

#include "base/signals/Signal.h"
#include "engine/audio/PlaySoundResult.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <optional>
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
        std::optional<float> pitch;
        float delay = 0.0f;
        // The variation asked for; empty for any.
        std::string variation;
        // Set for a play in 3D.
        std::optional<Vector3> position;
        // The variation that started; empty when nothing played.
        std::string playedVariation;
    };

    static constexpr std::size_t MaxPlayedSounds = 1024;

    SoundMiddleware() = default;

    // Plays the named sound group once at that volume (0..1).
    static void PlaySoundOnce(std::string_view groupName, float volume = 1.0f);
    // Starts the named variation of the group (any variation for an empty name) at the volume factor,
    // with the pitch given or else the variation's own, after the delay. Empty when nothing plays.
    static std::optional<PlaySoundResult> PlaySound(std::string_view groupName, float volume = 1.0f,
                                                    std::optional<float> pitch = std::nullopt, float delay = 0.0f,
                                                    std::string_view variationName = {});
    static void PlaySoundAndForget(std::string_view groupName, float volume = 1.0f,
                                   std::optional<float> pitch = std::nullopt, float delay = 0.0f,
                                   std::string_view variationName = {});
    // As PlaySoundAndForget, at a point of the world.
    static void PlaySound3DAtVectorAndForget(std::string_view groupName, Vector3 position, float volume = 1.0f,
                                             std::optional<float> pitch = std::nullopt, float delay = 0.0f,
                                             std::string_view variationName = {});
    static const std::vector<PlayedSound>& PlayedSounds();

    // Raised just before a middleware sets up its groups.
    static base::signals::Signal<SoundMiddleware*>& BeforeGroupsInitialised();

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
    static std::optional<PlaySoundResult> Play(PlayedSound request);
    void InitializeGroups();

    std::vector<Ref<SoundGroup>> _groups;
    bool _initialised = false;
};

} // namespace engine
