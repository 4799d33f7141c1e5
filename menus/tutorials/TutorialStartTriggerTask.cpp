#include "menus/tutorials/TutorialStartTriggerTask.h"

#include "view/game/QueueTaskDelays.h"
#include "view/tutorials/ITutorialsManager.h"
#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialStartTriggerTask, "Quarnis.TutorialStartTriggerTask", "Quarnis", AQueueableTask);

namespace {

// The play view can be shown beneath a window (the run's reward window, a popup still closing): a
// tutorial pointing into the view waits until nothing covers it.
bool NoWindowOpen() {
    const WindowManager* windows = Service<WindowManager>();
    return windows == nullptr || windows->OpenedWindows().empty();
}

} // namespace

void TutorialStartTriggerTask::Execute() {
    QueueTaskDelays::InFrames(*this, 1, [](AQueueableTask& task) {
        QueueTaskDelays::When(task, NoWindowOpen, [](AQueueableTask& waited) {
            static_cast<TutorialStartTriggerTask&>(waited).TryStart();
        });
    });
}

void TutorialStartTriggerTask::TryStart() {
    ITutorialsManager* tutorials = Service<ITutorialsManager>();
    if (tutorials == nullptr || !tutorialPreset || !tutorialPreset->IsReadyToStart()) {
        TaskFinished().Dispatch();
        return;
    }
    // The queue may drop the task before the tutorial ends; then there is nobody left to tell.
    const std::weak_ptr<AQueueableTask> weak = weak_from_this();
    auto* self = this;
    const bool owned = !weak.expired();
    const bool started = tutorials->TryStartTutorialIfReady(
        tutorialPreset, ITutorialsManager::FinishedCallback::FromLambda([weak, self, owned] {
            if (!owned) {
                self->TaskFinished().Dispatch();
                return;
            }
            if (const std::shared_ptr<AQueueableTask> alive = weak.lock()) alive->TaskFinished().Dispatch();
        }));
    if (!started) TaskFinished().Dispatch();
}

} // namespace quarnis
