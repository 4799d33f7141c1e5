// The waits of tutorial steps.
#include "view/tutorials/ATutorialWaitUntil.h"
#include "view/tutorials/TutorialWaitUntilShow.h"
#include "view/tutorials/WaitUntilWindow.h"

#include "core/services/Services.h"

#include "base/runtime/EnumReflection.h"
#include "base/runtime/TypeCatalogue.h"
#include "base/runtime/TypeInfo.h"
#include "engine/assets/DescribedTypeOf.h"

#include <typeindex>

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialWaitUntil, "Vanto.Tutorials.ATutorialWaitUntil", "Vanto").Abstract();
ENGINE_REGISTER_TYPE(TutorialWaitUntilShow, "Vanto.Tutorials.TutorialWaitUntilShow", "Vanto", ATutorialWaitUntil);
ENGINE_REGISTER_TYPE(TutorialWaitUntilHide, "Vanto.Tutorials.TutorialWaitUntilHide", "Vanto", TutorialWaitUntilShow,
                     ATutorialWaitUntil);
ENGINE_REGISTER_TYPE(WaitUntilWindow, "Vanto.Tutorials.WaitUntilWindow", "Vanto", ATutorialWaitUntil);

std::string ATutorialWaitUntil::ToString() const {
    // typeid on the object gives its concrete class, so a derived wait without its own ToString
    // still shows its own name. A class the catalogue does not know gets the fixed text.
    const base::runtime::TypeInfo* type = base::runtime::TypeCatalogue::Find(std::type_index(typeid(*this)));
    return type ? type->Name() : "ATutorialWaitUntil";
}

void ATutorialWaitUntil::Fire() {
    // Listening ends before the callback runs, so a signal raised from inside the callback does
    // not come back to this wait.
    StopListening();
    // The callback is moved to a local and the member emptied before the call. A callback that
    // registers a new one on this same wait therefore keeps it, and a second Fire finds nothing to
    // call.
    const Callback callback = _currentCallBack;
    _currentCallBack = {};
    // A step controller destroyed while waiting is not called.
    if (callback && callback.IsTargetAlive()) callback();
}

namespace {

using Handler = base::runtime::Delegate<void()>;

} // namespace

void TutorialWaitUntilShow::RegisterCallback(const Callback& callback) {
    // Stored before the listener is added, so a signal can never find the wait without its
    // callback.
    _currentCallBack = callback;
    // Awaited is virtual, which lets the hide wait reuse this whole path with another signal.
    if (viewIdentifier) Awaited(*viewIdentifier).AddListener(Handler::Bind(this, &TutorialWaitUntilShow::OnSignal));
}

void TutorialWaitUntilShow::StopListening() {
    // The handler is bound anew and has to match the one added, so viewIdentifier must not be
    // changed while the wait is listening.
    if (viewIdentifier) Awaited(*viewIdentifier).RemoveListener(Handler::Bind(this, &TutorialWaitUntilShow::OnSignal));
}

std::string TutorialWaitUntilShow::ToString() const {
    return "Wait until show of " + (viewIdentifier ? viewIdentifier->Name() : std::string("NULL"));
}

std::string TutorialWaitUntilHide::ToString() const {
    return "Wait until hide of " + (viewIdentifier ? viewIdentifier->Name() : std::string("NULL"));
}

namespace {

using WindowHandler = base::runtime::Delegate<void(WindowEventType, IWindowManager::RecordPtr)>;

} // namespace

void WaitUntilWindow::RegisterCallback(const Callback& callback) {
    _currentCallBack = callback;
    // Without a window manager the callback is only stored, and no event can fire it.
    if (IWindowManager* windows = Service<IWindowManager>())
        windows->WindowEventSignal().AddListener(WindowHandler::Bind(this, &WaitUntilWindow::OnWindowEvent));
}

void WaitUntilWindow::StopListening() {
    if (IWindowManager* windows = Service<IWindowManager>())
        windows->WindowEventSignal().RemoveListener(WindowHandler::Bind(this, &WaitUntilWindow::OnWindowEvent));
}

void WaitUntilWindow::OnWindowEvent(WindowEventType type, IWindowManager::RecordPtr record) {
    // Events that do not match leave the wait listening. Definitions are compared by pointer, not
    // by ID.
    if (type != awaitingEvent || !record || record->WindowDefinition() != windowDefinition) return;
    Fire();
}

std::string WaitUntilWindow::ToString() const {
    return "Wait until '" + std::string(base::runtime::EnumName(awaitingEvent)) + "' of window " +
           (windowDefinition ? windowDefinition->ID : std::string("NULL"));
}

} // namespace quarnis
