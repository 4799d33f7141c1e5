#include "visuals/effects/EffectTriggerDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EffectTriggerDefinition, "Vanto.EffectTriggerDefinition", "Vanto", SavedDefinition);

} // namespace quarnis
