/*
 * Registers StatePreset with BaseStatePreset as its base; no behaviour is added here.
 */
#include "view/states/StatePreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StatePreset, "Vanto.UI.StatePreset", "Vanto", BaseStatePreset);

} // namespace quarnis
