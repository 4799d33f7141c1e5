#pragma once
// The window that offers to continue an interrupted run: confirm closes it with true, close with
// false. Its listeners live while it is shown.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class ResumeProgressWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::Button> CloseButton;

    void ShowWindow() override;
    void HideWindow() override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("ConfirmButton", ConfirmButton);
        v("CloseButton", CloseButton);
    }

private:
    void Listen(bool listen);
    void Resume() { CloseWindow(ObjectValue::Of(true)); }
    void Decline() { CloseWindow(ObjectValue::Of(false)); }
};

} // namespace quarnis
