/*
 * Raises TaskFinished after the delay kept by QueueTaskDelays, which hands the task to the lambda,
 * so nothing is captured here.
 */
#include "view/game/WaitForSecondsTask.h"

#include "view/game/QueueTaskDelays.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WaitForSecondsTask, "Quarnis.WaitForSecondsTask", "Quarnis", AQueueableTask);

void WaitForSecondsTask::Execute() {
    QueueTaskDelays::AfterTime(*this, time, [](AQueueableTask& task) { task.TaskFinished().Dispatch(); });
}

} // namespace quarnis
