/*
 * Passes a show or hide request to the base view first, then enables or disables the listed
 * components. The size is read again on each pass, so an entry appended during the loop is
 * switched too.
 */
#include "view/views/ViewUniversalBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewUniversalBehaviour, "Vanto.UI.ViewUniversalBehaviour", "Vanto", AViewBehaviour);

void ViewUniversalBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    AViewBehaviour::OnShowView(parentView);
    SwitchAll(true);
}

void ViewUniversalBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    AViewBehaviour::OnHideView(parentView);
    SwitchAll(false);
}

void ViewUniversalBehaviour::SwitchAll(bool enabled) {
    // By index: a component's switch may run code that changes the list.
    for (std::size_t i = 0; i < ComponentsToDisable.size(); ++i) {
        if (engine::Behaviour* component = ComponentsToDisable[i].Get()) component->SetEnabled(enabled);
    }
}

} // namespace quarnis
