#pragma once
// The notice window: shows the title ("Notice" when the context has none), the text and the refund of
// its NoticeContext; confirming closes it and runs the context's confirm action once per opening. The
// confirm listener belongs to one opening, so a reused window runs only its current context's action.

#include "menus/windows/NoticeContext.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/ui/ARewardInstanceDisplayController.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>

namespace quarnis {

class NoticeWindowController : public WindowControllerExtended {
public:
    static constexpr const char* DefaultTitle = "Notice";

    // Designer settings.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> noticeText;
    engine::Ref<ARewardInstanceDisplayController> refundInstanceDisplay;
    engine::Ref<engine::Button> confirmButton;

    // The context shown, none before one was given.
    const std::optional<NoticeContext>& Context() const { return _context; }
    // Closes the window; the confirm action runs on the first call of an opening only.
    void Confirm();

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("titleText", titleText);
        v("noticeText", noticeText);
        v("refundInstanceDisplay", refundInstanceDisplay);
        v("confirmButton", confirmButton);
    }

protected:
    void OnWindowClosing() override;

private:
    void Listen(bool listen);

    std::optional<NoticeContext> _context;
    bool _confirmed = false;
};

} // namespace quarnis
