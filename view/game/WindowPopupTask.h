#pragma once
// A popup task made in code: its callback opens the window and returns the window's record, or none
// when it opened nothing.

#include "view/game/AWindowPopupTask.h"

#include <functional>

namespace quarnis {

class WindowPopupTask : public AWindowPopupTask {
public:
    using OpenWindowAction = std::function<WindowDetail::Ptr()>;

    WindowPopupTask() = default;
    WindowPopupTask(OpenWindowAction openWindowAction, int priority)
        : AWindowPopupTask(priority), _openWindowAction(std::move(openWindowAction)) {}

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
    }

protected:
    bool TryOpenWindow() override;

private:
    OpenWindowAction _openWindowAction;
};

} // namespace quarnis
