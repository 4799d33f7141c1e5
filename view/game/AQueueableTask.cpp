#include "view/game/AQueueableTask.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

PLATFORM_REGISTER_TYPE(AQueueableTask, "Quarnis.AQueueableTask", "Quarnis");

platform::signals::Signal<>& AQueueableTask::TaskFinished() {
    if (!_taskFinished) _taskFinished = std::make_unique<platform::signals::Signal<>>();
    return *_taskFinished;
}

platform::signals::Signal<>& AQueueableTask::InterruptQueueSignal() {
    if (!_interruptQueueSignal) _interruptQueueSignal = std::make_unique<platform::signals::Signal<>>();
    return *_interruptQueueSignal;
}

} // namespace quarnis
