/*
 * Lets the player leave the error window only once the device reports a network. The button is
 * wired when the window is prepared and unwired when it closes, and each press checks reachability
 * anew. A press either gives the answer true or shows the failure and leaves the window open for
 * another try.
 */
#include "view/backend/InternetNeededWindowController.h"
#include "view/backend/BackendWindowButtons.h"

#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(InternetNeededWindowController, "Quarnis.InternetNeededWindowController", "Quarnis",
                     WindowControllerExtended);

void InternetNeededWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    Wire(true);
    // A pooled window opens without the last opening's failure.
    if (engine::SceneObject* fail = failObject.Get()) fail->SetActive(false);
}

void InternetNeededWindowController::OnWindowClosing() {
    Wire(false);
    WindowControllerExtended::OnWindowClosing();
}

void InternetNeededWindowController::Wire(bool wire) {
    BackendWindowButtons::Listen(
        connectButton, engine::PersistentEvent::Listener::Bind(this, &InternetNeededWindowController::OnConnect), wire);
}

void InternetNeededWindowController::OnConnect() {
    // Any kind of connection counts. This asks the device only and sends no request to the
    // backend.
    if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
        if (Service<IWindowManager>() != nullptr) {
            CloseWindow(ObjectValue::Of(true));
        } else {
            // When BackendWindows made the window from its template, this signal is what destroys
            // the instance and passes the answer on.
            TryReconnectSignal.Dispatch(true);
        }
        return;
    }
    if (engine::SceneObject* fail = failObject.Get()) fail->SetActive(true);
    if (engine::Text* label = errorLabel.Get()) label->SetText(kNoInternetText);
}

} // namespace quarnis
