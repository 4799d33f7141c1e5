/*
 * Registers the doubles with the engine and gives them their behaviour. Window hooks, animation
 * starts and backdrop changes pass through Note into the one vector behind WindowLog(), so entries
 * from different objects keep their real order. Window entries are written before a switched-on
 * exception is thrown, so a failing hook still shows in the log. The animation double stands still
 * between its start and its end: a start stores a callback and the matching end takes it out and
 * runs it.
 */
#include "tests/view/windows/WindowTestTypes.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"

#include <stdexcept>
#include <utility>

namespace quarnis::test {

ENGINE_REGISTER_TYPE(RecordingWindow, "Tests.Windows.RecordingWindow", "Tests", BaseWindowController);
ENGINE_REGISTER_TYPE(RecordingWindowView, "Tests.Windows.RecordingView", "Tests", AViewBehaviour);
ENGINE_REGISTER_TYPE(CloseButton, "Tests.Windows.CloseButton", "Tests", AWindowBehaviour);
ENGINE_REGISTER_TYPE(TestAnimation, "Tests.Windows.TestAnimation", "Tests", AWindowAnimationController);
ENGINE_REGISTER_TYPE(TestBackdrop, "Tests.Windows.TestBackdrop", "Tests", AWindowBlurredBackground);

std::vector<std::string>& WindowLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {
// Runs during static initialization and hands the engine a routine that empties the log in place,
// so a reference obtained from WindowLog() stays valid. Nothing reads the bool, hence
// maybe_unused.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("tests.WindowLog", [] { WindowLog().clear(); });
    return true;
}();

const char* Flag(bool value) { return value ? "(true)" : "(false)"; }
} // namespace

void Note(std::string entry) { WindowLog().push_back(std::move(entry)); }

// Uses the nearest window controller for both name and id: a button below "Plain(Clone)" with id 1
// gives "Plain#1". A component without such a controller gives its own object's name and "#0". The
// erase drops everything from "(Clone)" onwards.
std::string WindowName(const engine::Component& component) {
    const BaseWindowController* window = component.GetComponentInParent<BaseWindowController>(true);
    std::string name = window != nullptr ? window->GetSceneObject()->Name() : component.GetSceneObject()->Name();
    const std::size_t clone = name.find("(Clone)");
    if (clone != std::string::npos) name.erase(clone);
    return name + "#" + std::to_string(window != nullptr ? window->UniqueWindowID() : 0);
}

void RecordingWindow::Log(std::string_view hook) const { Note(WindowName(*this) + ":" + std::string(hook)); }

// The context is stored before onPrepare runs, so the callback can read lastContext. The throw
// comes last, so a callback can also set throwInPrepare and have it apply to this same call.
void RecordingWindow::PrepareToOpenWindow(const ObjectValue& context) {
    Log("PrepareToOpenWindow");
    lastContext = context;
    if (onPrepare) onPrepare(*this);
    if (throwInPrepare) throw std::runtime_error("prepare failed on purpose");
}
void RecordingWindow::OnWindowFocusChange(bool hasFocus) { Log(std::string("OnWindowFocusChange") + Flag(hasFocus)); }
void RecordingWindow::OnWindowOccludedChange(bool isOccluded) {
    Log(std::string("OnWindowOccludedChange") + Flag(isOccluded));
}
void RecordingWindow::OnWindowStateChange() {
    Log("OnWindowStateChange:" + std::string(base::runtime::EnumName(State())));
}
void RecordingWindow::OnWindowOpening() { Log("OnWindowOpening"); }
void RecordingWindow::OnWindowOpened() {
    Log("OnWindowOpened");
    if (throwInOpened) throw std::runtime_error("opened failed on purpose");
}
void RecordingWindow::OnWindowReady() {
    Log("OnWindowReady");
    if (throwInReady) throw std::runtime_error("ready failed on purpose");
}
void RecordingWindow::OnWindowClosed(bool onPreload) { Log(std::string("OnWindowClosed") + Flag(onPreload)); }
void RecordingWindow::OnWindowClosing() { Log("OnWindowClosing"); }
void RecordingWindow::OnWindowWillBeDestroyed() { Log("OnWindowWillBeDestroyed"); }
void RecordingWindow::HideWindow() { Log("HideWindow"); }
void RecordingWindow::ShowWindow() { Log("ShowWindow"); }

void RecordingWindowView::OnShow() {
    AViewBehaviour::OnShow();
    ++shows;
}
void RecordingWindowView::OnHide() {
    AViewBehaviour::OnHide();
    ++hides;
}

void TestAnimation::SetToOpenedState() { _phase = Phase::Opened; }
void TestAnimation::SetToClosedState() { _phase = Phase::Closed; }

// Refused while an animation runs in either direction, which protects the stored callback. From
// Opened it is accepted and enters Opening again.
bool TestAnimation::StartOpenAnimation(Action openFinishedCallback) {
    if (IsAnimating()) return false;
    _openCallback = std::move(openFinishedCallback);
    _phase = Phase::Opening;
    Note(WindowName(*this) + ":StartOpenAnimation");
    return true;
}

// Accepted from Opened alone. A refused call logs nothing and drops the callback without running
// it.
bool TestAnimation::StartCloseAnimation(Action closeFinishedCallback) {
    if (_phase != Phase::Opened) return false;
    _closeCallback = std::move(closeFinishedCallback);
    _phase = Phase::Closing;
    Note(WindowName(*this) + ":StartCloseAnimation");
    return true;
}

// The second check reads the phase anew: when the opening callback starts a close, that close is
// finished in the same call.
void TestAnimation::FinishAnimation() {
    if (_phase == Phase::Opening) EndOpen();
    if (_phase == Phase::Closing) EndClose();
}

// The phase is set and the stored callback emptied before the callback runs, so it may start the
// next animation and store a new one without this call wiping it.
void TestAnimation::EndOpen() {
    _phase = Phase::Opened;
    Action callback = std::exchange(_openCallback, {});
    if (callback) callback();
    OnOpenAnimationFinishedSignal.Dispatch();
}

// Does not check the phase: called with no close under way, it still sets Closed and dispatches
// the signal, with no callback to run.
void TestAnimation::EndClose() {
    _phase = Phase::Closed;
    Action callback = std::exchange(_closeCallback, {});
    OnCloseAnimationFinishedSignal.Dispatch();
    if (callback) callback();
}

void TestBackdrop::CreateBackground() {
    ++held;
    Note(WindowName(*this) + ":CreateBackground");
}
// A release with nothing held leaves no log entry, so held cannot fall below zero and surplus
// releases do not show in the log.
void TestBackdrop::ReleaseBackground() {
    if (held == 0) return;
    --held;
    Note(WindowName(*this) + ":ReleaseBackground");
}

} // namespace quarnis::test
