#pragma once
// A window that needs a context closes itself when opened without one. The window service refuses to
// close a window that has not finished opening, so the close waits for that.

namespace quarnis {

class BaseWindowController;

struct WindowContextCheck {
    // Closes the window once it has opened (at the earliest in the next frame); nothing when it is
    // closed or gone by then.
    static void CloseOnceOpened(BaseWindowController& window);
};

} // namespace quarnis
