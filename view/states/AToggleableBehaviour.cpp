/*
 * Registers the toggle base and implements its setter.
 */
#include "view/states/AToggleableBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AToggleableBehaviour, "Vanto.UI.AToggleableBehaviour", "Vanto", engine::ScriptBehaviour);

void AToggleableBehaviour::SetState(bool state) {
    // Stored first, because UpdateState takes no argument and works from the field.
    _state = state;
    UpdateState();
}

} // namespace quarnis
