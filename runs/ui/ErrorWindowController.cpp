/*
 * Ties the try-again button's click handler to the window's visibility: showing adds it, hiding
 * removes it.
 */
#include "runs/ui/ErrorWindowController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ErrorWindowController, "Quarnis.ErrorWindowController", "Quarnis", BaseWindowController);

namespace {
using ClickListener = engine::PersistentEvent::Listener;
}

void ErrorWindowController::ShowWindow() {
    BaseWindowController::ShowWindow();
    // Added without a prior removal, so each ShowWindow should be paired with a HideWindow before
    // the next one.
    if (engine::Button* button = TryAgain.Get())
        button->OnClick().AddListener(ClickListener::Bind(this, &ErrorWindowController::OnTryAgain));
}

void ErrorWindowController::HideWindow() {
    BaseWindowController::HideWindow();
    if (engine::Button* button = TryAgain.Get())
        button->OnClick().RemoveListener(ClickListener::Bind(this, &ErrorWindowController::OnTryAgain));
}

void ErrorWindowController::OnTryAgain() { CloseWindow(); }

} // namespace quarnis
