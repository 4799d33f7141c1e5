/*
 * Routes static play calls to one current middleware, looks up the group by name, lets it pick a
 * variation and starts that. The public play functions pack their arguments into a PlayedSound and
 * hand it to Play, which also logs it. Awake makes the instance current, raises the signal and
 * then collects the groups. The signal, the current reference and the log are process-wide and are
 * cleared by their registered resets.
 */
#include "engine/audio/SoundMiddleware.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(SoundMiddleware, "Engine.SoundMiddleware", "Engine", Behaviour);

base::signals::Signal<SoundMiddleware*>& SoundMiddleware::BeforeGroupsInitialised() {
    // Never freed: components destroyed while the process exits may still reach it.
    static auto* signal = [] {
        auto* made = new base::signals::Signal<SoundMiddleware*>();
        Statics::Register("engine.SoundMiddleware", [made] { made->RemoveAllListeners(); });
        return made;
    }();
    return *signal;
}

namespace {

// The middleware that answers plays: the one created last, while it lives.
Ref<SoundMiddleware>& Current() {
    // Allocated once and kept; the reset assigns an empty Ref, so plays find no middleware until
    // another one awakes.
    static auto* current = [] {
        auto* made = new Ref<SoundMiddleware>();
        Statics::Register("engine.SoundMiddleware.Current", [made] { *made = Ref<SoundMiddleware>(); });
        return made;
    }();
    return *current;
}

std::vector<SoundMiddleware::PlayedSound>& Played() {
    static auto* played = [] {
        auto* made = new std::vector<SoundMiddleware::PlayedSound>();
        Statics::Register("engine.SoundMiddleware.Played", [made] { made->clear(); });
        return made;
    }();
    return *played;
}

} // namespace

void SoundMiddleware::PlaySoundOnce(std::string_view groupName, float volume) { PlaySoundAndForget(groupName, volume); }

std::optional<PlaySoundResult> SoundMiddleware::PlaySound(std::string_view groupName, float volume,
                                                          std::optional<float> pitch, float delay,
                                                          std::string_view variationName) {
    return Play({std::string(groupName), volume, pitch, delay, std::string(variationName), std::nullopt, {}});
}

void SoundMiddleware::PlaySoundAndForget(std::string_view groupName, float volume, std::optional<float> pitch,
                                         float delay, std::string_view variationName) {
    Play({std::string(groupName), volume, pitch, delay, std::string(variationName), std::nullopt, {}});
}

void SoundMiddleware::PlaySound3DAtVectorAndForget(std::string_view groupName, Vector3 position, float volume,
                                                   std::optional<float> pitch, float delay,
                                                   std::string_view variationName) {
    // The position only goes into the record; the variation is started just as for a play without
    // one.
    Play({std::string(groupName), volume, pitch, delay, std::string(variationName), position, {}});
}

// Each lookup step passes null on, so a failed one still reaches the record, with an empty
// playedVariation and no result.
std::optional<PlaySoundResult> SoundMiddleware::Play(PlayedSound request) {
    SoundMiddleware* middleware = Current().Get();
    SoundGroup* group = middleware ? middleware->FindGroup(request.group) : nullptr;
    SoundGroupVariation* variation = group ? group->PickVariation(request.variation) : nullptr;
    std::optional<PlaySoundResult> result;
    if (variation) {
        // An explicit pitch of 0 is kept; only an absent one falls back to the default.
        variation->Play(request.volume, request.pitch.value_or(variation->DefaultPitch()), request.delay);
        request.playedVariation = variation->VariationName();
        result = PlaySoundResult{Ref<SoundGroupVariation>(variation)};
    }
    std::vector<PlayedSound>& played = Played();
    // Bounded, so that a long session does not grow it without end: the oldest half goes.
    if (played.size() >= MaxPlayedSounds) played.erase(played.begin(), played.begin() + MaxPlayedSounds / 2);
    // When 1024 entries were held, 512 remain after the erase and this one makes 513. References
    // to entries may dangle after a play, since both the erase and the push can move them.
    played.push_back(std::move(request));
    return result;
}

const std::vector<SoundMiddleware::PlayedSound>& SoundMiddleware::PlayedSounds() { return Played(); }

SoundGroup* SoundMiddleware::FindGroup(std::string_view name) const {
    for (const Ref<SoundGroup>& group : _groups) {
        // The name is read from the live object at lookup, so a rename takes effect without
        // another InitializeGroups.
        if (SoundGroup* live = group.Get(); live && live->GroupName() == name) return live;
    }
    return nullptr;
}

void SoundMiddleware::Awake() {
    Current() = Ref<SoundMiddleware>(this);
    // Listeners run with this instance already current but its groups not yet collected, so a play
    // from one finds no group here. Children they add are picked up by the scan that follows.
    BeforeGroupsInitialised().Dispatch(this);
    InitializeGroups();
}

void SoundMiddleware::InitializeGroups() {
    _groups.clear();
    const Transform& transform = *GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        SceneObject* child = transform.GetChild(i)->GetSceneObject();
        if (!IsAlive(child)) continue;
        if (SoundGroup* group = child->GetComponent<SoundGroup>()) _groups.emplace_back(group);
    }
    _initialised = true;
}

} // namespace engine
