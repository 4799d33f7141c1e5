#include "menus/navigation/UINavigationButton.h"

#include "core/extensions/ComponentExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UINavigationButton, "Quarnis.UINavigationButton", "Quarnis", engine::ScriptBehaviour);

void UINavigationButton::SetButtonLockedOverlayActive(bool active) {
    _locked = active;
    if (engine::Selectable* selectable = button.Get()) selectable->SetInteractable(!active);
    if (!IsActiveAndEnabled()) {
        ApplyLockedOverlay();
        return;
    }
    if (_overlayPending) return; // the waiting routine applies the latest request
    _overlayPending = true;
    ComponentExtensions::InvokeOnEndOfFrame(*this, [this] { ApplyLockedOverlay(); });
}

void UINavigationButton::OnDisable() {
    // Disabling stops the waiting routine; the lock must not be lost with it.
    if (_overlayPending) ApplyLockedOverlay();
    engine::ScriptBehaviour::OnDisable();
}

void UINavigationButton::ApplyLockedOverlay() {
    _overlayPending = false;
    if (engine::SceneObject* overlay = lockedOverlay.Get()) overlay->SetActive(_locked);
}

void UINavigationButton::SetSelected(bool selected) {
    if (engine::SceneObject* highlight = selectedHighlight.Get()) highlight->SetActive(selected);
}

} // namespace quarnis
