/*
 * Registers the trigger definition and its translator with the engine under their type names, each
 * with its base class.
 */
#include "visuals/effects/EffectTriggerDefinition.h"
#include "visuals/effects/EffectTriggerDefinitions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EffectTriggerDefinition, "Vanto.EffectTriggerDefinition", "Vanto", SavedDefinition);
ENGINE_REGISTER_TYPE(EffectTriggerDefinitions, "Vanto.EffectTriggerDefinitions", "Vanto", engine::Asset);

} // namespace quarnis
