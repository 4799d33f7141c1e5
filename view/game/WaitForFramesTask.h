#pragma once
// A queue task that only waits: done after `frames` frames (at once for 0 or fewer).

#include "view/game/AQueueableTask.h"

namespace quarnis {

class WaitForFramesTask : public AQueueableTask {
public:
    WaitForFramesTask() = default;
    WaitForFramesTask(int frames, int priority) : AQueueableTask(priority), frames(frames) {}

    int Frames() const { return frames; }

    // The wait runs on the global game object; without one the task is done at once, so that the
    // queue never waits for a call that cannot come.
    void Execute() override;

    template <class V>
    void Fields(V& v) {
        AQueueableTask::Fields(v);
        v("frames", frames);
    }

private:
    int frames = 0;
};

} // namespace quarnis
