/*
 * Registers ColorStylePreset with the engine's type system as an engine::Asset.
 */
#include "core/data/ColorStylePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Vanto {

ENGINE_REGISTER_TYPE(ColorStylePreset, "Vanto.ColorStylePreset", "Vanto", engine::Asset);

} // namespace quarnis::Vanto
