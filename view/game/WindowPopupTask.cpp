/*
 * Opens the window through the stored callback; a default-made task has none and reports that
 * nothing opened.
 */
#include "view/game/WindowPopupTask.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowPopupTask, "Quarnis.WindowPopupTask", "Quarnis", AWindowPopupTask);

bool WindowPopupTask::TryOpenWindow() {
    if (!_openWindowAction) return false;
    return FollowClosing(_openWindowAction());
}

} // namespace quarnis
