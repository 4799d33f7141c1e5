/*
 * Links a scene object's name and the stored group name in either direction, and finds the sound
 * group component on the same object on demand.
 */
#include "persistence/skins/GameFactoryAudioGroupHandler.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryAudioGroupHandler, "Vanto.GameFactory.GameFactoryAudioGroupHandler", "Vanto",
                     engine::ScriptBehaviour);

engine::SoundGroup* GameFactoryAudioGroupHandler::AudioGroup() {
    // A failed lookup is not remembered: the reference stays empty, so the next call searches
    // again.
    if (!_audioGroup) _audioGroup = GetComponent<engine::SoundGroup>();
    return _audioGroup.Get();
}

void GameFactoryAudioGroupHandler::UpdateName() { GetSceneObject()->SetName(audioGroupName); }

void GameFactoryAudioGroupHandler::FromCurrentName() { audioGroupName = GetSceneObject()->Name(); }

} // namespace quarnis
