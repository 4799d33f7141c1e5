#pragma once
// Doubles for the window tests: a window controller, a view, a close button, an animation controller
// and a backdrop that write their hooks into one shared log ("<window>:<hook>"), where <window> is the
// instance's object name without "(Clone)" and "#<unique id>" ("Plain#1:OnWindowOpening").

#include "view/windows/AWindowAnimationController.h"
#include "view/windows/AWindowBehaviour.h"
#include "view/windows/AWindowBlurredBackground.h"
#include "view/windows/BaseWindowController.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ObjectValue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis::test {

std::vector<std::string>& WindowLog();
void Note(std::string entry);
// The name of the window a component belongs to: "<name>#<id>".
std::string WindowName(const engine::Component& component);

class RecordingWindow : public BaseWindowController {
public:
    bool throwInPrepare = false;
    bool throwInOpened = false;
    bool throwInReady = false;
    ObjectValue lastContext;
    // Called by every PrepareToOpenWindow after it has logged, when set; the window tests reset it.
    static inline std::function<void(RecordingWindow&)> onPrepare;

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowFocusChange(bool hasFocus) override;
    void OnWindowOccludedChange(bool isOccluded) override;
    void OnWindowStateChange() override;
    void OnWindowOpening() override;
    void OnWindowOpened() override;
    void OnWindowReady() override;
    void OnWindowClosed(bool onPreload) override;
    void OnWindowClosing() override;
    void OnWindowWillBeDestroyed() override;
    void HideWindow() override;
    void ShowWindow() override;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("throwInPrepare", throwInPrepare);
        v("throwInOpened", throwInOpened);
        v("throwInReady", throwInReady);
    }

private:
    void Log(std::string_view hook) const;
};

class RecordingWindowView : public AViewBehaviour {
public:
    int shows = 0;
    int hides = 0;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
    }

protected:
    void OnShow() override;
    void OnHide() override;
};

class CloseButton : public AWindowBehaviour {
public:
    template <class V>
    void Fields(V& v) {
        AWindowBehaviour::Fields(v);
    }
};

// Opens and closes only when the test says so (EndOpen, EndClose), or at once through FinishAnimation.
// Reports as the segment controller does: opening callback then signal, closing signal then callback.
class TestAnimation : public AWindowAnimationController {
public:
    enum class Phase { Closed, Opening, Opened, Closing };

    bool IsOpened() const override { return _phase == Phase::Opened; }
    bool IsAnimating() const override { return _phase == Phase::Opening || _phase == Phase::Closing; }
    void SetToOpenedState() override;
    void SetToClosedState() override;
    bool StartOpenAnimation(Action openFinishedCallback) override;
    bool StartCloseAnimation(Action closeFinishedCallback) override;
    void FinishAnimation() override;
    void EndOpen();
    void EndClose();

    template <class V>
    void Fields(V&) {}

private:
    Phase _phase = Phase::Closed;
    Action _openCallback;
    Action _closeCallback;
};

class TestBackdrop : public AWindowBlurredBackground {
public:
    int held = 0;
    void CreateBackground() override;
    void ReleaseBackground() override;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis::test
