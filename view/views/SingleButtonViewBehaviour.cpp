/*
 * Connects a button's clicks to DispatchClickEvent while the view is shown, and disconnects them
 * on hide.
 */
#include "view/views/SingleButtonViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SingleButtonViewBehaviour, "Vanto.UI.SingleButtonViewBehaviour", "Vanto", AViewBehaviour);

void SingleButtonViewBehaviour::DispatchClickEvent() {
    // The subclass hook runs first, so subscribers see whatever it changed.
    OnButtonClicked();
    if (!ClickEvent.Empty()) ClickEvent.Invoke();
}

void SingleButtonViewBehaviour::Reset() { Button = GetComponent<engine::Button>(); }

void SingleButtonViewBehaviour::OnShow() {
    AViewBehaviour::OnShow();
    if (engine::Button* button = Button.Get()) {
        // Removed first, so that a listener is never added twice.
        button->OnClick().RemoveListener(ClickListener());
        // ClickListener() builds a new delegate on each call, so removal depends on delegates with
        // the same object and method comparing equal.
        button->OnClick().AddListener(ClickListener());
    }
}

void SingleButtonViewBehaviour::OnHide() {
    AViewBehaviour::OnHide();
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(ClickListener());
}

} // namespace quarnis
