/*
 * Registers the two CanvasListShift companions of the canvas scaler under their Lumetra type
 * names, each with that shared base.
 */
#include "visuals/core/CanvasScalerAdvanced.h"
#include "visuals/core/CanvasScalerShiftY.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasScalerAdvanced, "Lumetra.CanvasScalerAdvanced", "Lumetra", CanvasListShift);
ENGINE_REGISTER_TYPE(CanvasScalerShiftY, "Lumetra.CanvasScalerShiftY", "Lumetra", CanvasListShift);

} // namespace quarnis
