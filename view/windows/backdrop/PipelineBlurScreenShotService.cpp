/*
 * Registers the service's type with the engine under its script name, as a ScriptBehaviour.
 */
#include "view/windows/backdrop/PipelineBlurScreenShotService.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PipelineBlurScreenShotService, "Vanto.Windows.PipelineBlurScreenShotService", "Vanto",
                     engine::ScriptBehaviour);

} // namespace quarnis
