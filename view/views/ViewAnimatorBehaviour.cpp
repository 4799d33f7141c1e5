#include "view/views/ViewAnimatorBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewAnimatorBehaviour, "Vanto.UI.ViewAnimatorBehaviour", "Vanto", AViewBehaviour);

void ViewAnimatorBehaviour::Switch(engine::Animator& component, bool shown) {
    if (!IgnoreViewVisibility) component.SetEnabled(shown);
}

} // namespace quarnis
