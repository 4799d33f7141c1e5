/*
 * Postpones a task's action through ComponentExtensions on the game object, or runs it before
 * returning when there is nothing to wait for. The three entry points share one pattern: look up
 * the game, take the immediate way out if it applies, otherwise schedule the action wrapped by
 * Guarded.
 */
#include "view/game/QueueTaskDelays.h"

#include "core/extensions/ComponentExtensions.h"
#include "core/services/AGame.h"

#include <memory>

namespace quarnis {

namespace {

// Keeps the task by a weak reference where one can be had: a task dropped from every list before its
// wait ends is not called.
std::function<void()> Guarded(AQueueableTask& task, std::function<void(AQueueableTask&)> action) {
    // weak_from_this is already expired for a task that no shared_ptr owns. The returned call then
    // holds a plain reference, so such a task must outlive the wait.
    std::weak_ptr<AQueueableTask> weak = task.weak_from_this();
    if (weak.expired()) return [&task, action = std::move(action)] { action(task); };
    return [weak = std::move(weak), action = std::move(action)] {
        // The locked pointer keeps the task alive until its action returns.
        if (auto alive = weak.lock()) action(*alive);
    };
}

} // namespace

void QueueTaskDelays::InFrames(AQueueableTask& task, int frames, std::function<void(AQueueableTask&)> action) {
    AGame* game = AGame::HasInstance() ? AGame::Instance() : nullptr;
    if (game == nullptr || frames <= 0) {
        action(task);
        return;
    }
    ComponentExtensions::InvokeInFrames(*game, Guarded(task, std::move(action)), frames);
}

void QueueTaskDelays::AfterTime(AQueueableTask& task, float seconds, std::function<void(AQueueableTask&)> action) {
    AGame* game = AGame::HasInstance() ? AGame::Instance() : nullptr;
    if (game == nullptr) {
        action(task);
        return;
    }
    ComponentExtensions::InvokeAfterTime(*game, Guarded(task, std::move(action)), seconds);
}

void QueueTaskDelays::When(AQueueableTask& task, std::function<bool()> condition,
                           std::function<void(AQueueableTask&)> action) {
    AGame* game = AGame::HasInstance() ? AGame::Instance() : nullptr;
    // Without a game the condition is not even asked.
    if (game == nullptr || condition()) {
        action(task);
        return;
    }
    ComponentExtensions::InvokeWhen(*game, std::move(condition), Guarded(task, std::move(action)));
}

} // namespace quarnis
