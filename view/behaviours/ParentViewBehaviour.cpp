/*
 * On creation runs the base set-up first, and only then lets a Dynamic view search for its own
 * parent.
 */
#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ParentViewBehaviour, "Vanto.UI.ParentViewBehaviour", "Vanto", BaseParentViewBehaviour);

void ParentViewBehaviour::Awake() {
    BaseParentViewBehaviour::Awake();
    if (IsDynamic()) FindAndLinkToParentBehaviourExclusive(ParentType());
}

} // namespace quarnis
