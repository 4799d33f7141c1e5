#include "engine/audio/SoundGroup.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(SoundGroup, "Engine.SoundGroup", "Engine", Behaviour);

const std::string& SoundGroup::GroupName() const { return GetSceneObject()->Name(); }

} // namespace engine
