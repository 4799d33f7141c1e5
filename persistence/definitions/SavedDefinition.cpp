#include "persistence/definitions/SavedDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ASavedDefinition, "Vanto.ASavedDefinition", "Vanto", EnhancedAsset, ISavedDefinition).Abstract();
ENGINE_REGISTER_TYPE(SavedDefinition, "Vanto.SavedDefinition", "Vanto", ASavedDefinition).Abstract();

} // namespace quarnis
