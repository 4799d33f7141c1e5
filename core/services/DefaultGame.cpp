/*
 * Registers AGame and DefaultGame with the engine by name, each together with its base type.
 */
#include "core/services/DefaultGame.h"

#include "core/data/GameVersion.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AGame, "Vanto.Core.AGame", "Vanto", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(DefaultGame, "Vanto.Core.DefaultGame", "Vanto", AGame);

} // namespace quarnis
