#include "engine/audio/SoundMiddleware.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(SoundMiddleware, "Engine.SoundMiddleware", "Engine", Behaviour);

platform::signals::Signal<SoundMiddleware*>& SoundMiddleware::BeforeGroupsInitialised() {
    // Never freed: components destroyed while the process exits may still reach it.
    static auto* signal = [] {
        auto* made = new platform::signals::Signal<SoundMiddleware*>();
        Statics::Register("engine.SoundMiddleware", [made] { made->RemoveAllListeners(); });
        return made;
    }();
    return *signal;
}

namespace {

std::vector<SoundMiddleware::PlayedSound>& Played() {
    static auto* played = [] {
        auto* made = new std::vector<SoundMiddleware::PlayedSound>();
        Statics::Register("engine.SoundMiddleware.Played", [made] { made->clear(); });
        return made;
    }();
    return *played;
}

} // namespace

void SoundMiddleware::PlaySoundOnce(std::string_view groupName, float volume) {
    Played().push_back({std::string(groupName), volume});
}

const std::vector<SoundMiddleware::PlayedSound>& SoundMiddleware::PlayedSounds() { return Played(); }

SoundGroup* SoundMiddleware::FindGroup(std::string_view name) const {
    for (const Ref<SoundGroup>& group : _groups) {
        if (SoundGroup* live = group.Get(); live && live->GroupName() == name) return live;
    }
    return nullptr;
}

void SoundMiddleware::Awake() {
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
