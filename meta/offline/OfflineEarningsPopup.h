#pragma once
// The play screen's popup of the offline earnings: tried once per launch when a claim is possible, and
// shown at most once per `delayBetweenPopups` (its timer "OfflineEarningsPopup").

#include "view/game/WindowPopupTask.h"
#include "view/windows/WindowDetail.h"

#include "base/runtime/TimeSpan.h"

namespace quarnis {

class OfflineEarningsPopup : public WindowPopupTask {
public:
    static constexpr const char* POPUP_TIMER_ID = "OfflineEarningsPopup";

    base::runtime::TimeSpan delayBetweenPopups = base::runtime::TimeSpan::FromHours(6);

    explicit OfflineEarningsPopup(int priority = 0);

private:
    WindowDetail::Ptr Open();
};

} // namespace quarnis
