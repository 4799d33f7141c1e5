#pragma once
// The notice window: shows the title (hidden when the context has none) and the text of its
// NoticeContext; confirming runs the context's confirm action once and closes the window. The reward
// display comes with the menus.

#include "menus/windows/NoticeContext.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <optional>

namespace quarnis {

class NoticeWindowController : public WindowControllerExtended {
public:
    // Designer settings.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> noticeText;

    // The context shown, none before one was given.
    const std::optional<NoticeContext>& Context() const { return _context; }
    // Runs the confirm action (once per opening) and closes the window.
    void Confirm();

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("titleText", titleText);
        v("noticeText", noticeText);
    }

protected:
    void PrepareToOpenWindow(const ObjectValue& context) override;

private:
    std::optional<NoticeContext> _context;
    bool _confirmed = false;
};

} // namespace quarnis
