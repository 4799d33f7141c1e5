#pragma once
// Runs asynchronous storage loads one after another: a load starts at once when nothing runs, else it
// waits in a first-in first-out queue. When a loaded storage had no file, its defaults are written to a
// new file by an asynchronous save before the callback runs; the save continues the load's operation,
// so no queued action starts in between. Completion steps run on the storages' worker threads; the
// counter and the queue are guarded by one lock.

#include "base/runtime/Delegate.h"

namespace quarnis {

class ADataStorage;

class LoadingUtility {
public:
    using Action = base::runtime::Delegate<void()>;
    using FinishedCallback = base::runtime::Delegate<void(ADataStorage* storage)>;

    static void Load(ADataStorage* storage, const FinishedCallback& callbackOnFinished = {});
    static int NumProcessesRunning();
    // Runs the action at once when no operation runs, else appends it to the queue.
    static void StartOrEnqueueAction(const Action& action);
    // Runs the oldest queued action, if any.
    static void ProceedWithQueue();
};

} // namespace quarnis
