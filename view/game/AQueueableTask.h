#pragma once
// One task of a popup queue. Lower priorities run first. A task says it is done with TaskFinished, or
// stops the whole queue with InterruptQueueSignal; both signals are made on first use.

#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class AQueueableTask : public std::enable_shared_from_this<AQueueableTask> {
public:
    AQueueableTask() = default;
    explicit AQueueableTask(int priority) : priority(priority) {}
    AQueueableTask(const AQueueableTask&) = delete;
    AQueueableTask& operator=(const AQueueableTask&) = delete;
    virtual ~AQueueableTask() = default;

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    base::signals::Signal<>& TaskFinished();
    base::signals::Signal<>& InterruptQueueSignal();

    virtual void Execute() = 0;

    template <class V>
    void Fields(V& v) {
        v("priority", priority);
    }

protected:
    int priority = 0;

private:
    std::unique_ptr<base::signals::Signal<>> _taskFinished;
    std::unique_ptr<base::signals::Signal<>> _interruptQueueSignal;
};

} // namespace quarnis
