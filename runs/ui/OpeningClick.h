#pragma once
// A window's click handler for one opening: attached when it opens and detached when it closes. It is
// taken off before it is added, so that a reused window object's button never holds it twice.

#include "engine/ui/Button.h"
#include "engine/ui/PersistentEvent.h"

namespace quarnis {

struct OpeningClick {
    // Nothing without a button.
    static void Listen(engine::Button* button, const engine::PersistentEvent::Listener& listener, bool listen) {
        if (button == nullptr) return;
        button->OnClick().RemoveListener(listener);
        if (listen) button->OnClick().AddListener(listener);
    }
};

} // namespace quarnis
