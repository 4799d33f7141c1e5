/*
 * Registers the loading screen controller with the engine as a kind of script behaviour.
 */
#include "persistence/startup/LoadingScreenController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LoadingScreenController, "Vanto.Loading.LoadingScreenController", "Vanto",
                     engine::ScriptBehaviour);

} // namespace quarnis
