/*
 * Registers the settings type as an engine asset; its accessors are inline in the header.
 */
#include "persistence/skins/GameFactorySettings.h"

#include "persistence/skins/GameFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactorySettings, "Vanto.GameFactory.GameFactorySettings", "Vanto", engine::Asset);

} // namespace quarnis
