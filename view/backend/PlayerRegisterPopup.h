#pragma once
// The queued offer to register an account, which the game never makes: its conditions never hold and
// a run of it is done at once, without a window.

#include "view/game/AWindowPopupTask.h"

namespace quarnis {

class PlayerRegisterPopup : public AWindowPopupTask {
public:
    using AWindowPopupTask::AWindowPopupTask;

    bool EvaluateConditions() const { return false; }

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
    }

protected:
    bool TryOpenWindow() override { return false; }
};

} // namespace quarnis
