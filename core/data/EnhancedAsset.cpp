/*
 * Registers EnhancedAsset with the engine as an abstract kind of engine::Asset.
 */
#include "core/data/EnhancedAsset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Vanto {

ENGINE_REGISTER_TYPE(EnhancedAsset, "Vanto.EnhancedAsset", "Vanto", engine::Asset).Abstract();

} // namespace quarnis::Vanto
