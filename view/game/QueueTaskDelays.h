#pragma once
// The delayed calls of the queue's tasks: run on the global game object and only while the task still
// lives; without a game object the action runs at once.

#include "view/game/AQueueableTask.h"

#include <functional>

namespace quarnis {

struct QueueTaskDelays {
    static void InFrames(AQueueableTask& task, int frames, std::function<void(AQueueableTask&)> action);
    static void AfterTime(AQueueableTask& task, float seconds, std::function<void(AQueueableTask&)> action);
    // Once the condition holds: asked now, then once per frame.
    static void When(AQueueableTask& task, std::function<bool()> condition,
                     std::function<void(AQueueableTask&)> action);
};

} // namespace quarnis
