#pragma once
// The backend's error window: the caption of its proceed button tells a connection error from the
// others, the message shows the error's text. Proceed hides the button, dispatches OnProceedSignal and
// closes the window, so it runs once.

#include "view/states/AToggleableBehaviour.h"
#include "view/windows/BaseWindowController.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace quarnis {

class BackendErrorWindowController : public BaseWindowController {
public:
    // Designer settings.
    engine::Ref<engine::Button> OKBtn;
    engine::Ref<engine::Text> _message;
    engine::Ref<AToggleableBehaviour> _buttonTextToggler;

    base::signals::Signal<> OnProceedSignal;

    void Proceed();
    // The show and hide handling: the proceed button listens while shown.
    void RegisterWindow();
    void UnregisterWindow();

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void ShowWindow() override { RegisterWindow(); }
    void HideWindow() override { UnregisterWindow(); }

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("OKBtn", OKBtn);
        v("_message", _message);
        v("_buttonTextToggler", _buttonTextToggler);
    }
};

} // namespace quarnis
