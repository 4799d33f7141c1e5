/*
 * Quits the game from a button, directly or through a confirmation window. The click listener
 * lives only between OnShowView and OnHideView, and OnQuitClick picks the path from
 * ShowConfirmationWindow. The confirmation path hands the window service a static callback,
 * ExitConfirmation, which reads the window's result and ends in the same QuitGame as the direct
 * path.
 */
#include "view/windows/utilities/QuitGameButton.h"

#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/sdk/android/Activity.h"
#include "platform/sdk/android/Bridge.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QuitGameButton, "Vanto.Windows.QuitGameButton", "Vanto", AWindowBehaviour);

namespace {

using ClickListener = engine::PersistentEvent::Listener;

} // namespace

void QuitGameButton::OnShowView(BaseParentViewBehaviour* parentView) {
    AWindowBehaviour::OnShowView(parentView);
    // The button is looked up on the first show and kept, so OnHideView removes the listener from
    // the button that received it.
    if (!_button) _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(ClickListener::Bind(this, &QuitGameButton::OnQuitClick));
    }
}

void QuitGameButton::OnHideView(BaseParentViewBehaviour* parentView) {
    AWindowBehaviour::OnHideView(parentView);
    if (engine::Button* button = _button.Get()) {
        // Binds the same object and method as OnShowView, which is what identifies the listener to
        // remove.
        button->OnClick().RemoveListener(ClickListener::Bind(this, &QuitGameButton::OnQuitClick));
    }
}

void QuitGameButton::OnDestroy() {
    _button.Reset();
    AWindowBehaviour::OnDestroy();
}

void QuitGameButton::OnQuitClick() {
    if (!ShowConfirmationWindow) {
        QuitGame();
        return;
    }
    QuitGameWithConfirmation(ConfirmationWindowDefinition, ConfirmationWindowSetup);
}

void QuitGameButton::QuitGameWithConfirmation(const std::shared_ptr<WindowDefinition>& windowDefinition,
                                              const std::shared_ptr<quarnis::ConfirmationWindowSetup>& setup) {
    IWindowManager* service = Service<IWindowManager>();
    if (service == nullptr) return;
    // The setup travels as the window's context. The callback is a static function with no bound
    // object, so the answer can be handled even if the button that asked has been destroyed.
    service->OpenWindowOnRoot(windowDefinition, ObjectValue(setup),
                              WindowDetail::ClosedCallback(&QuitGameButton::ExitConfirmation));
}

void QuitGameButton::ExitConfirmation(const WindowDetail::ReturnDataPtr& returnData) {
    bool quit = false;
    // Both tests are needed: a result that casts to false passes the cast but must not quit, and
    // one that is no boolean fails the cast.
    if (returnData && returnData->TryCastResult(quit) && quit) QuitGame();
}

void QuitGameButton::QuitGame() {
    if (engine::Application::Platform() != engine::RuntimePlatform::Android) {
        engine::Application::Quit();
        return;
    }
    if (platform::sdk::android::Activity* activity = platform::sdk::android::Bridge::CurrentActivity()) {
        // The argument true lets Android move the task back even when this activity is not the
        // root of its task.
        activity->MoveTaskToBack(true);
    } else {
        engine::Log::Warning("[QuitGameButton] No Android activity to send to the background");
    }
}

} // namespace quarnis
