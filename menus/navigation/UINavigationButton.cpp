/*
 * Relays clicks and drives the two toggles of a navigation button. Each request stores the wanted
 * state and goes through Defer, which applies it at once or leaves it to one end-of-frame routine;
 * OnDisable applies what is still waiting.
 */
#include "menus/navigation/UINavigationButton.h"

#include "core/extensions/ComponentExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UINavigationButton, "Quarnis.UINavigationButton", "Quarnis", engine::ScriptBehaviour);

void UINavigationButton::Awake() {
    if (engine::Button* control = button.Get())
        control->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, &UINavigationButton::Clicked));
}

void UINavigationButton::OnDestroy() {
    // Binds the same object and method as Awake, so that the listener matches the one added.
    if (engine::Button* control = button.Get())
        control->OnClick().RemoveListener(engine::PersistentEvent::Listener::Bind(this, &UINavigationButton::Clicked));
    engine::ScriptBehaviour::OnDestroy();
}

void UINavigationButton::SetButtonHighlightActive(bool active) {
    _highlighted = active;
    Defer(_highlightPending, &UINavigationButton::ApplyHighlight);
}

void UINavigationButton::SetButtonLockedOverlayActive(bool active) {
    _locked = active;
    if (engine::Button* control = button.Get()) control->SetInteractable(!active);
    Defer(_lockPending, &UINavigationButton::ApplyLocked);
}

// Each toggle has its own flag, so a waiting highlight does not hold back a lock. Locking and
// unlocking within one frame queues a single routine, which reads _locked when it runs and so
// applies false.
void UINavigationButton::Defer(bool& pending, void (UINavigationButton::*apply)()) {
    if (!IsActiveAndEnabled()) {
        (this->*apply)();
        return;
    }
    if (pending) return; // the waiting routine applies the latest request
    pending = true;
    ComponentExtensions::InvokeOnEndOfFrame(*this, [this, apply] { (this->*apply)(); });
}

void UINavigationButton::OnDisable() {
    // Disabling stops the waiting routines; the requests must not be lost with them.
    if (_lockPending) ApplyLocked();
    if (_highlightPending) ApplyHighlight();
    engine::ScriptBehaviour::OnDisable();
}

void UINavigationButton::ApplyLocked() {
    // Cleared first, so that a request made while the toggle changes queues a new routine.
    _lockPending = false;
    if (ToggleState* toggle = lockedToggle.Get()) toggle->SetState(_locked);
}

void UINavigationButton::ApplyHighlight() {
    _highlightPending = false;
    if (ToggleState* toggle = activeToggle.Get()) toggle->SetState(_highlighted);
}

} // namespace quarnis
