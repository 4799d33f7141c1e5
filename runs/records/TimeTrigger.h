#pragma once
// Fires `time` seconds of game time after its last restart. The countdown runs on the global game
// object, so that no room object has to outlive it.

#include "runs/records/ATrigger.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace quarnis {

class TimeTrigger : public ATrigger {
public:
    TimeTrigger() = default;
    explicit TimeTrigger(float seconds) : time(seconds) {}
    ~TimeTrigger() override;

    float time = 10.0f;

    // Counts the full time again, also during a countdown.
    void Restart() override;
    void Disable() override { Stop(); }
    bool IsCountingDown() const { return static_cast<bool>(_countDownCrt); }

    template <class V>
    void Fields(V& v) {
        ATrigger::Fields(v);
        v("time", time);
    }

private:
    void Stop();
    engine::Routine CountDown();

    engine::RoutineHandle _countDownCrt;
};

} // namespace quarnis
