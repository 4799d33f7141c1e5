#pragma once
// The equipment windows' base: one opened with a context it cannot take closes at once, without
// animation, as soon as the window service lets it (a window closed while it prepares would be opened
// again by the rest of the opening).

#include "view/game/WindowControllerExtended.h"

namespace quarnis {

class EquipWindowController : public WindowControllerExtended {
public:
    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
    }

protected:
    // From PrepareToOpenWindow: a context refused marks the window to close once opened.
    bool AcceptContext(bool accepted) {
        _closeWhenOpened = !accepted;
        return accepted;
    }
    void OnWindowOpened() override;

private:
    bool _closeWhenOpened = false;
};

} // namespace quarnis
