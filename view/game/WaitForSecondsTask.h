#pragma once
// A queue task that only waits: done after `time` seconds of scaled time.

#include "view/game/AQueueableTask.h"

namespace quarnis {

class WaitForSecondsTask : public AQueueableTask {
public:
    WaitForSecondsTask() = default;
    WaitForSecondsTask(float time, int priority) : AQueueableTask(priority), time(time) {}

    float Time() const { return time; }

    // The wait runs on the global game object; without one the task is done at once.
    void Execute() override;

    template <class V>
    void Fields(V& v) {
        AQueueableTask::Fields(v);
        v("time", time);
    }

private:
    float time = 0.0f;
};

} // namespace quarnis
