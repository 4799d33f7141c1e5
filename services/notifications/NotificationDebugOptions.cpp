/*
 * Registers the debug options initializer with the engine as a kind of script behaviour.
 */
#include "services/notifications/NotificationDebugOptions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(NotificationDebugOptionsInitializer, "Quarnis.NotificationDebugOptionsInitializer", "Quarnis",
                     engine::ScriptBehaviour);

} // namespace quarnis
