#pragma once
// The play screen's popup of the daily rewards: opens the window once per launch while a day can be
// claimed, with the notification sound.

#include "view/game/WindowPopupTask.h"
#include "view/windows/WindowDetail.h"

namespace quarnis {

class DailyRewardsPopup : public WindowPopupTask {
public:
    explicit DailyRewardsPopup(int priority = 0);

    template <class V>
    void Fields(V& v) {
        WindowPopupTask::Fields(v);
    }

private:
    WindowDetail::Ptr Open();
};

} // namespace quarnis
