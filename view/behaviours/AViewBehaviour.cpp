#include "view/behaviours/AViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AViewBehaviour, "Vanto.UI.AViewBehaviour", "Vanto", ABaseViewBehaviour);

void AViewBehaviour::Awake() {
    if (_linkType == ViewBehaviourLinkType::Dynamic) FindAndLinkToParentBehaviour(_parentType);
}

void AViewBehaviour::OnTransformParentChanged() {
    if (_relinkOnParentChange && _linkType == ViewBehaviourLinkType::Dynamic) RelinkToParent(_parentType, false);
}

} // namespace quarnis
