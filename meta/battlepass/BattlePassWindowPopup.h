#pragma once
// The play screen's popup that offers the pass: once per launch, at most once per 6 hours, only to a
// player without the pass who has started 3 runs and reached room 20 of the default normal world.

#include "view/game/AWindowPopupTask.h"

#include "core/data/UTimeSpan.h"

namespace quarnis {

class BattlePassWindowPopup : public AWindowPopupTask {
public:
    static constexpr const char* POPUP_TIMER_ID = "BattlePassPopup";
    static constexpr int RequiredRunStarts = 3;
    static constexpr int RequiredRoom = 20;

    using AWindowPopupTask::AWindowPopupTask;

    Vanto::DataStructures::UTimeSpan delayBetweenPopups{6, 0, 0};

    bool TryOpenWindow() override;
    bool OpenedThisSession() const { return _openedThisSession; }

    template <class V>
    void Fields(V& v) {
        AWindowPopupTask::Fields(v);
        v("delayBetweenPopups", delayBetweenPopups);
    }

private:
    bool _openedThisSession = false;
};

} // namespace quarnis
