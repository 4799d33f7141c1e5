#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ParentViewBehaviour, "Vanto.UI.ParentViewBehaviour", "Vanto", BaseParentViewBehaviour);

void ParentViewBehaviour::Awake() {
    BaseParentViewBehaviour::Awake();
    if (LinkType() == ViewBehaviourLinkType::Dynamic) FindAndLinkToParentBehaviourExclusive(ParentType());
}

void ParentViewBehaviour::OnTransformParentChanged() {
    if (_relinkOnParentChange && _linkType == ViewBehaviourLinkType::Dynamic) RelinkToParent(_parentType, true);
}

} // namespace quarnis
