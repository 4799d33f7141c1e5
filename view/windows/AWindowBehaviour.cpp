/*
 * Links a window view to its parent as it wakes, but only when it is dynamic.
 */
#include "view/windows/AWindowBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowBehaviour, "Vanto.Windows.AWindowBehaviour", "Vanto", ABaseWindowBehaviour);

void AWindowBehaviour::Awake() {
    if (IsDynamic()) FindAndLinkToParentBehaviour(ParentType());
}

} // namespace quarnis
