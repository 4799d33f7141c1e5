#include "runs/ui/InGameWindowTrigger.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(InGameWindowTrigger, "Quarnis.InGameWindowTrigger", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
