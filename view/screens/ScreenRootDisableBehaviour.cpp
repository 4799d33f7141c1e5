/*
 * Handles show and hide without calling the inherited handlers: it sets the visible flag, reports
 * the new ShowState through UpdateVisibility, and then switches the listed components.
 */
#include "view/screens/ScreenRootDisableBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootDisableBehaviour, "Vanto.Screens.ScreenRootDisableBehaviour", "Vanto",
                     ScreenRootBehaviour);

void ScreenRootDisableBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    (void)parentView;
    SetIsViewVisible(true);
    UpdateVisibility(ShowState::Shown);
    SetComponentsEnabled(true);
}

void ScreenRootDisableBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    (void)parentView;
    SetIsViewVisible(false);
    UpdateVisibility(ShowState::Hidden);
    SetComponentsEnabled(false);
}

void ScreenRootDisableBehaviour::SetComponentsEnabled(bool enabled) {
    for (const auto& component : ComponentsToDisable) {
        // An empty entry in the list is skipped, so the remaining components are still switched.
        if (engine::Behaviour* behaviour = component.Get()) behaviour->SetEnabled(enabled);
    }
}

} // namespace quarnis
