/*
 * Opens each backend window by one of two routes and reports its result as a single bool.
 * OpenOnRoot asks the window service and reads the bool from the window's return data. For the
 * error, log-in and register windows, FromTemplate is the fallback: it instantiates a template,
 * connects the controller's signals to a shared TemplateAnswer and drives the opening steps
 * itself. A display method's return value says whether a window opened, and the player's answer
 * comes later through onClosed. The overlays are separate from both routes.
 */
#include "view/backend/BackendWindows.h"
#include "view/backend/BackendLogInWindowController.h"
#include "view/backend/BackendRegisterAndLinkWindowController.h"
#include "view/backend/InternetNeededWindowController.h"

#include "view/hub/WindowExtensions.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowReturnData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/templates/Instantiate.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BackendWindows, "Quarnis.BackendWindows", "Quarnis", engine::ScriptBehaviour);

namespace {

// Answers once: the first answer destroys the instance and is passed on, later ones do nothing.
class TemplateAnswer {
public:
    TemplateAnswer(engine::SceneObject* instance, IBackendWindows::Closed onClosed)
        : _instance(instance), _onClosed(std::move(onClosed)) {}

    void operator()(bool result) {
        // Several signals may share one answer, so the flag is set before the destroy and the
        // callback. An answer that arrives again from inside the callback then stops here.
        if (_answered) return;
        _answered = true;
        // The instance may already be gone, for instance with its scene; the callback still gets
        // its answer.
        if (engine::SceneObject* instance = _instance.Get()) engine::Object::Destroy(instance);
        if (_onClosed) _onClosed(result);
    }

private:
    engine::Ref<engine::SceneObject> _instance;
    IBackendWindows::Closed _onClosed;
    bool _answered = false;
};

using Answer = std::shared_ptr<TemplateAnswer>;

} // namespace

void BackendWindows::Awake() { RegisterService<IBackendWindows>(this); }

void BackendWindows::OnDestroy() {
    UnregisterService<IBackendWindows>(this);
    // The overlay is an instance of its own under the root, so it is taken down here explicitly.
    if (engine::SceneObject* overlay = _overlay.Get()) engine::Object::Destroy(overlay);
}

// Takes onClosed by reference and copies it into the lambda, so the caller still holds it for the
// template route when this returns false. On the early false return the callback is not called.
bool BackendWindows::OpenOnRoot(const DefinitionPtr& definition, const ObjectValue& context, const Closed& onClosed) {
    IWindowManager* windows = Service<IWindowManager>();
    if (windows == nullptr || definition == nullptr) return false;
    auto closed = WindowDetail::ClosedCallback::FromLambda([onClosed](const WindowDetail::ReturnDataPtr& data) {
        // Closing without return data counts as false, the same answer as a refusal.
        bool result = false;
        if (data) data->TryCastResult(result);
        if (onClosed) onClosed(result);
    });
    return windows->OpenWindowOnRoot(definition, context, closed) != nullptr;
}

// Controller picks the component looked for on the instance. False means that no window was
// opened, and onClosed is not called then.
template <class Controller, class Wire>
bool BackendWindows::FromTemplate(const TemplatePtr& windowTemplate, const ObjectValue& context, Closed onClosed,
                                  Wire wire) {
    if (windowTemplate == nullptr) return false;
    engine::SceneObject* instance = engine::Instantiate(windowTemplate, root.Get());
    auto* controller = instance->GetComponent<Controller>();
    if (controller == nullptr) {
        engine::Log::Error("[BackendWindows] the window template has no window controller of its kind", this);
        // An instance without the controller could never answer, so it is not left in the scene.
        engine::Object::Destroy(instance);
        return false;
    }
    // Signals are connected before the window is prepared and shown, so an answer given during
    // opening is not lost. The answer is held by shared pointer because the listeners keep copies
    // of it.
    wire(*controller, std::make_shared<TemplateAnswer>(instance, std::move(onClosed)));
    controller->PrepareToOpenWindow(context);
    controller->ShowWindowInternal();
    // Opened at once: without this the window would not take taps.
    controller->WindowOpeningImmediatelyHandler({});
    return true;
}

bool BackendWindows::DisplayErrorWindow(const BackendErrorContext& context, Closed onClosed) {
    const ObjectValue value = ObjectValue::Of(context);
    if (OpenOnRoot(errorWindowDefinition, value, onClosed)) return true;
    // With both the service and the definition present, the service itself did not open the
    // window, and the template is not tried behind its back. The template serves only when one of
    // the two is lacking.
    if (Service<IWindowManager>() != nullptr && errorWindowDefinition != nullptr) return false;
    return FromTemplate<InternetNeededWindowController>(
        errorWindowTemplate, value, std::move(onClosed), [](InternetNeededWindowController& window, Answer answer) {
            window.TryReconnectSignal.AddListener(
                base::signals::Signal<bool>::Callback::FromLambda([answer](bool ok) { (*answer)(ok); }));
        });
}

bool BackendWindows::DisplayLogInWindow(Closed onClosed) {
    if (OpenOnRoot(logInWindowDefinition, {}, onClosed)) return true;
    if (Service<IWindowManager>() != nullptr && logInWindowDefinition != nullptr) return false;
    // Both results come through OnCloseSignal here: true after a successful log-in, false from the
    // close button.
    return FromTemplate<BackendLogInWindowController>(
        logInWindowTemplate, {}, std::move(onClosed), [](BackendLogInWindowController& window, Answer answer) {
            window.OnCloseSignal.AddListener(
                base::signals::Signal<bool>::Callback::FromLambda([answer](bool ok) { (*answer)(ok); }));
        });
}

bool BackendWindows::DisplayRegisterWindow(Closed onClosed) {
    if (OpenOnRoot(registerWindowDefinition, {}, onClosed)) return true;
    if (Service<IWindowManager>() != nullptr && registerWindowDefinition != nullptr) return false;
    // Two signals feed one TemplateAnswer. Not now, for example, dispatches NotNowSignal, the
    // answer becomes false, the instance is destroyed and onClosed(false) runs; a later
    // OnCloseSignal would change nothing.
    return FromTemplate<BackendRegisterAndLinkWindowController>(
        registerWindowTemplate, {}, std::move(onClosed),
        [](BackendRegisterAndLinkWindowController& window, Answer answer) {
            window.OnCloseSignal.AddListener(
                base::signals::Signal<bool>::Callback::FromLambda([answer](bool ok) { (*answer)(ok); }));
            // The waiting start-up logs in silently on a false answer.
            window.NotNowSignal.AddListener(
                base::signals::Signal<>::Callback::FromLambda([answer] { (*answer)(false); }));
        });
}

// Has no template route: without a window service or a definition it returns false and onClosed is
// not called.
bool BackendWindows::DisplayMigrationWindow(const MigrationWindowContext& context, Closed onClosed) {
    return OpenOnRoot(migrationWindowDefinition, ObjectValue::Of(context), onClosed);
}

bool BackendWindows::DisplayFindDataWindow(Closed onClosed) {
    return OpenOnRoot(findDataWindowDefinition, {}, onClosed);
}

void BackendWindows::DisplayConnectionOverlay(bool state) {
    if (state) {
        // Showing twice keeps the one instance, so a single hide is enough however many shows came
        // before it.
        if (!_overlay && connectingOverlayTemplate != nullptr) {
            _overlay = engine::Instantiate(connectingOverlayTemplate, root.Get());
        }
        return;
    }
    if (engine::SceneObject* overlay = _overlay.Get()) engine::Object::Destroy(overlay);
    // Cleared at once, so the next show makes a new overlay without depending on when the destroy
    // takes effect.
    _overlay = nullptr;
}

void BackendWindows::DisplayCommunicationOverlay(bool state) {
    const WindowExtensions* hub = Service<WindowExtensions>();
    // Without the hub or its overlay the call does nothing.
    if (engine::SceneObject* overlay = hub != nullptr ? hub->CommunicationOverlay() : nullptr)
        overlay->SetActive(state);
}

} // namespace quarnis
