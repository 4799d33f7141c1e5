/*
 * Ties a popup window's life to its queue task. Execute opens the window, the closing callback
 * waits a frame, and the done signal then lets the queue go on.
 */
#include "view/game/AWindowPopupTask.h"

#include "view/game/GameLayers.h"
#include "view/game/QueueTaskDelays.h"

#include "view/windows/BaseWindowController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace quarnis {

PLATFORM_REGISTER_TYPE(AWindowPopupTask, "Quarnis.AWindowPopupTask", "Quarnis", AQueueableTask);

namespace {

// Looked up again at each use instead of kept, because the object can go away between two uses.
engine::SceneObject* ControllerObject(const WindowDetail::Ptr& record) {
    if (!record) return nullptr;
    BaseWindowController* controller = record->WindowController();
    return controller != nullptr ? controller->GetSceneObject() : nullptr;
}

} // namespace

void AWindowPopupTask::Execute() {
    if (!TryOpenWindow()) TaskFinished().Dispatch();
}

bool AWindowPopupTask::FollowClosing(const WindowDetail::Ptr& record) {
    if (!record) return false;
    std::weak_ptr<AQueueableTask> weak = weak_from_this();
    // A task not held by a shared pointer has an empty weak reference from the start. Without this
    // flag its callback would be taken for one whose task is gone.
    const bool owned = !weak.expired();
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [this, weak, owned](const WindowDetail::Ptr& closing, const WindowDetail::ReturnDataPtr& returnData) {
            if (owned && weak.expired()) return;
            OnWindowClosing(closing, returnData);
        }));
    return true;
}

void AWindowPopupTask::OnWindowClosing(const WindowDetail::Ptr& record, const WindowDetail::ReturnDataPtr&) {
    QueueTaskDelays::InFrames(*this, 1, [record](AQueueableTask& task) {
        const int ignoredLayer = GameLayers::IgnoredByBackgroundBlur();
        int previousLayer = 0;
        bool layerChanged = false;
        // With no usable layer the index is -1, and the move is skipped while the task still
        // finishes.
        if (engine::SceneObject* object = ControllerObject(record); object != nullptr && ignoredLayer >= 0) {
            previousLayer = object->Layer();
            object->SetLayer(ignoredLayer);
            layerChanged = true;
        }
        // Listeners run inside this call, between the two layer changes. A window on layer 5 is on
        // 31 while they run and returns to 5 afterwards.
        task.TaskFinished().Dispatch();
        // The window may have been destroyed while the next popup opened.
        if (!layerChanged || !record) return;
        if (engine::SceneObject* object = ControllerObject(record)) object->SetLayer(previousLayer);
    });
}

} // namespace quarnis
