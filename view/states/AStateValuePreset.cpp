/*
 * Registers the preset root type, which names no base type.
 */
#include "view/states/AStateValuePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AStateValuePreset, "Vanto.UI.AStateValuePreset", "Vanto");

} // namespace quarnis
