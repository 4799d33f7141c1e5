#pragma once
// The timer view of a timed chest slot: raises TimeUpdated after every refresh of the time, so that
// prices follow it. With UpdateTimerOnShow it applies the timer's state when shown and Undefined when
// hidden; without it the state follows the timer's changes only.

#include "economy/timers/TimerView.h"

#include "base/signals/Signal.h"

namespace quarnis {

class TimedChestTimerView : public TimerView {
public:
    base::signals::Signal<> TimeUpdated;
    bool UpdateTimerOnShow = true;

    template <class V>
    void Fields(V& v) {
        TimerView::Fields(v);
        v("UpdateTimerOnShow", UpdateTimerOnShow);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void DoTimeUpdate() override;
};

} // namespace quarnis
