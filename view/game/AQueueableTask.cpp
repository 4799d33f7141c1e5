/*
 * Creates each of the task's two signals on first request. Later calls return the same object, so
 * the references stay valid for the task's lifetime.
 */
#include "view/game/AQueueableTask.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

PLATFORM_REGISTER_TYPE(AQueueableTask, "Quarnis.AQueueableTask", "Quarnis");

base::signals::Signal<>& AQueueableTask::TaskFinished() {
    if (!_taskFinished) _taskFinished = std::make_unique<base::signals::Signal<>>();
    return *_taskFinished;
}

base::signals::Signal<>& AQueueableTask::InterruptQueueSignal() {
    if (!_interruptQueueSignal) _interruptQueueSignal = std::make_unique<base::signals::Signal<>>();
    return *_interruptQueueSignal;
}

} // namespace quarnis
