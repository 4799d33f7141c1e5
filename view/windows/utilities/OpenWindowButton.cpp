/*
 * Turns a click on the object's button into a request to open a window on the root. Awake
 * subscribes OnClicked and OnDestroy unsubscribes it, both through the same cached button
 * reference. The window service gets two callbacks bound to this object, which pass the opened
 * record and the close result on to the designer-wired events.
 */
#include "view/windows/utilities/OpenWindowButton.h"

#include "view/windows/IWindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OpenWindowButton, "Vanto.Windows.OpenWindowButton", "Vanto", engine::ScriptBehaviour);

namespace {

using ClickListener = engine::PersistentEvent::Listener;

} // namespace

void OpenWindowButton::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(ClickListener::Bind(this, &OpenWindowButton::OnClicked));
    }
}

void OpenWindowButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick().RemoveListener(ClickListener::Bind(this, &OpenWindowButton::OnClicked));
    }
    _button.Reset();
}

void OpenWindowButton::OnClicked() {
    if (!WindowDefinition) return;
    // The service is looked up on each click, so a button created before the service still works
    // once it exists.
    IWindowManager* service = Service<IWindowManager>();
    if (service == nullptr) return;
    // Context is passed only with OverrideContext set; otherwise the window gets an empty
    // ObjectValue, even if code has filled Context.
    service->OpenWindowOnRoot(WindowDefinition, OverrideContext ? Context : ObjectValue{},
                              WindowDetail::ClosedCallback::Bind(this, &OpenWindowButton::OnWindowClosed),
                              WindowDetail::RecordCallback::Bind(this, &OpenWindowButton::OnWindowOpened));
}

void OpenWindowButton::OnWindowOpened(const WindowDetail::Ptr& record) { OpenCallbackEvents.Invoke(record); }

void OpenWindowButton::OnWindowClosed(const WindowDetail::ReturnDataPtr& returnData) {
    CloseCallbackEvents.Invoke(returnData);
}

} // namespace quarnis
