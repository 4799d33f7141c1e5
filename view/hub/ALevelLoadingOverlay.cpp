/*
 * Registers the overlay base as abstract, since its pure virtual methods leave creation to derived
 * types.
 */
#include "view/hub/ALevelLoadingOverlay.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ALevelLoadingOverlay, "Quarnis.ALevelLoadingOverlay", "Quarnis", engine::ScriptBehaviour)
    .Abstract();

} // namespace quarnis
