#pragma once
// Queue tasks for the popup-queue tests: each writes its name into a shared journal when it runs, then
// finishes, waits, throws or interrupts the queue as told.

#include "view/game/AQueueableTask.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {

class RecordingTask : public AQueueableTask {
public:
    enum class Mode { Finish, Wait, Throw, Interrupt };

    RecordingTask() = default;
    RecordingTask(std::string name, int priority, Mode mode = Mode::Finish)
        : AQueueableTask(priority), name(std::move(name)), mode(mode) {}

    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static std::shared_ptr<RecordingTask> Make(std::string name, int priority, Mode mode = Mode::Finish) {
        return std::make_shared<RecordingTask>(std::move(name), priority, mode);
    }

    void Execute() override {
        Journal().push_back(name);
        switch (mode) {
        case Mode::Finish: TaskFinished().Dispatch(); break;
        case Mode::Wait: break;
        case Mode::Throw: throw std::runtime_error("task failed");
        case Mode::Interrupt: InterruptQueueSignal().Dispatch(); break;
        }
    }

    template <class V>
    void Fields(V& v) {
        AQueueableTask::Fields(v);
        v("name", name);
    }

    std::string name;
    Mode mode = Mode::Finish;
};

} // namespace quarnis::test
