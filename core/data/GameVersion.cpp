/*
 * Registers GameVersion with the engine under its string name, based on engine::Asset.
 */
#include "core/data/GameVersion.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Vanto::Core::Versions {

ENGINE_REGISTER_TYPE(GameVersion, "Vanto.Core.Versions.GameVersion", "Vanto", engine::Asset);

} // namespace quarnis::Vanto::Core::Versions
