/*
 * Registers the behaviour and, on Awake, exempts its object from destruction when a scene is
 * loaded.
 */
#include "core/platform/KeepAcrossScenes.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/scenes/Scenes.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(KeepAcrossScenes, "Vanto.Utils.KeepAcrossScenes", "Vanto", engine::ScriptBehaviour);

void KeepAcrossScenes::Awake() { engine::Scenes::DontDestroyOnLoad(GetSceneObject()); }

} // namespace quarnis
