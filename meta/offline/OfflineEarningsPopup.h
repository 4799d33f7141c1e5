#pragma once
// The play screen's popup of the offline earnings: tried once per launch when a claim is possible, and
// shown at most once per `delayBetweenPopups` (its timer "OfflineEarningsPopup").

#include "view/game/WindowPopupTask.h"
#include "view/windows/WindowDetail.h"

#include "core/data/UTimeSpan.h"

namespace quarnis {

class OfflineEarningsPopup : public WindowPopupTask {
public:
    static constexpr const char* POPUP_TIMER_ID = "OfflineEarningsPopup";

    Vanto::DataStructures::UTimeSpan delayBetweenPopups{6, 0, 0};

    explicit OfflineEarningsPopup(int priority = 0);

    template <class V>
    void Fields(V& v) {
        WindowPopupTask::Fields(v);
        v("delayBetweenPopups", delayBetweenPopups);
    }

private:
    WindowDetail::Ptr Open();
};

} // namespace quarnis
