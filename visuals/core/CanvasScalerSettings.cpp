/*
 * Registers the settings asset under the name that its data gives as "$type".
 */
#include "visuals/core/CanvasScalerSettings.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasScalerSettings, "Lumetra.CanvasScalerSettings", "Lumetra", engine::Asset);

} // namespace quarnis
