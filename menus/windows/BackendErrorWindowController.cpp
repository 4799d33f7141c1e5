/*
 * Shows a backend error with a single button to go on. Preparing picks the caption and the text
 * from the BackendErrorContext; showing attaches Proceed to the button and hiding detaches it.
 * Proceed switches the button off, tells the signal's listeners and then closes the window.
 */
#include "menus/windows/BackendErrorWindowController.h"

#include "view/backend/BackendWindowButtons.h"

#include "persistence/backend/BackendErrorContext.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BackendErrorWindowController, "Quarnis.BackendErrorWindowController", "Quarnis",
                     BaseWindowController);

void BackendErrorWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    BaseWindowController::PrepareToOpenWindow(context);
    const BackendErrorContext* error = context.As<BackendErrorContext>();
    // Without an error there is nothing to show, and the lines below read through the pointer.
    if (error == nullptr) {
        CloseWindowImmediately();
        return;
    }
    const bool connection = error->ErrorMessage.Error == platform::sdk::backend::BackendError::kConnectionError;
    if (AToggleableBehaviour* caption = _buttonTextToggler.Get()) caption->SetState(connection);
    if (engine::Text* message = _message.Get()) message->SetText(error->ErrorMessage.ErrorMessage);
}

void BackendErrorWindowController::RegisterWindow() {
    BackendWindowButtons::Listen(
        OKBtn, engine::PersistentEvent::Listener::Bind(this, &BackendErrorWindowController::Proceed), true);
    // Proceed leaves the button hidden and not interactable, so a window shown again has to switch
    // it back on here.
    if (engine::Button* button = OKBtn.Get()) {
        button->SetInteractable(true);
        button->GetSceneObject()->SetActive(true);
    }
}

void BackendErrorWindowController::UnregisterWindow() {
    BackendWindowButtons::Listen(
        OKBtn, engine::PersistentEvent::Listener::Bind(this, &BackendErrorWindowController::Proceed), false);
}

void BackendErrorWindowController::Proceed() {
    // Switched off before the dispatch, so the signal's listeners already run with the button out
    // of reach.
    if (engine::Button* button = OKBtn.Get()) {
        button->SetInteractable(false);
        button->GetSceneObject()->SetActive(false);
    }
    OnProceedSignal.Dispatch();
    // No result: the backend reads it as "not reconnected", so a start-up login without internet ends
    // instead of asking again.
    CloseWindow();
}

} // namespace quarnis
