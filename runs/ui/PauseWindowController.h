#pragma once
// The pause window: the run stands still and the music is dipped while it is open. A window opened
// from it (a confirmation) closes it through CloseWindowCallback.

#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowReturnData.h"

#include <memory>

namespace quarnis {

class PauseWindowController : public BaseWindowController {
public:
    // Closes the pause window when the other window returned true or any result that is not a bool;
    // false or no result keeps it open.
    void CloseWindowCallback(const std::shared_ptr<WindowReturnData>& data);

    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
    }

    void PrepareToOpenWindow(const ObjectValue& context) override;
    void OnWindowClosed(bool onPreload) override;
};

} // namespace quarnis
