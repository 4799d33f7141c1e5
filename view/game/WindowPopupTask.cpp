#include "view/game/WindowPopupTask.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowPopupTask, "Quarnis.WindowPopupTask", "Quarnis", AWindowPopupTask);

bool WindowPopupTask::TryOpenWindow() {
    if (!_openWindowAction) return false;
    WindowDetail::Ptr record = _openWindowAction();
    if (!record) return false;
    // A task owned by a queue is followed by a weak reference: one dropped before its window closes
    // is not called.
    std::weak_ptr<AQueueableTask> weak = weak_from_this();
    const bool owned = !weak.expired();
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [this, weak, owned](const WindowDetail::Ptr& closing, const WindowDetail::ReturnDataPtr& returnData) {
            if (owned && weak.expired()) return;
            OnWindowClosing(closing, returnData);
        }));
    return true;
}

} // namespace quarnis
