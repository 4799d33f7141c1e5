/*
 * Links a dynamic view on waking to a parent of the configured type; finding none leaves it
 * unlinked.
 */
#include "view/behaviours/AViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AViewBehaviour, "Vanto.UI.AViewBehaviour", "Vanto", ABaseViewBehaviour);

void AViewBehaviour::Awake() {
    if (IsDynamic()) FindAndLinkToParentBehaviour(ParentType());
}

} // namespace quarnis
