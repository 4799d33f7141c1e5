#include "view/windows/AWindowBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowBehaviour, "Vanto.Windows.AWindowBehaviour", "Vanto", ABaseWindowBehaviour);

void AWindowBehaviour::Awake() {
    if (_linkType == ViewBehaviourLinkType::Dynamic) FindAndLinkToParentBehaviour(_parentType);
}

void AWindowBehaviour::OnTransformParentChanged() {
    if (_relinkOnParentChange && _linkType == ViewBehaviourLinkType::Dynamic) RelinkToParent(_parentType, true);
}

} // namespace quarnis
