/*
 * Ends its turn in the queue by raising TaskFinished once QueueTaskDelays has counted the frames,
 * possibly within Execute itself.
 */
#include "view/game/WaitForFramesTask.h"

#include "view/game/QueueTaskDelays.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WaitForFramesTask, "Quarnis.WaitForFramesTask", "Quarnis", AQueueableTask);

void WaitForFramesTask::Execute() {
    QueueTaskDelays::InFrames(*this, frames, [](AQueueableTask& task) { task.TaskFinished().Dispatch(); });
}

} // namespace quarnis
