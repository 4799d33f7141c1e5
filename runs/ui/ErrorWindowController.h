#pragma once
// The error window: its try-again button closes it, and answers only while the window is shown.

#include "view/windows/BaseWindowController.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ErrorWindowController : public BaseWindowController {
public:
    // Designer settings.
    engine::Ref<engine::Button> TryAgain;

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
        v("TryAgain", TryAgain);
    }

    void ShowWindow() override;
    void HideWindow() override;

private:
    void OnTryAgain();
};

} // namespace quarnis
