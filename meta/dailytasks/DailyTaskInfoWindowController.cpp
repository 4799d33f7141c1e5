/*
 * Sets the window's toggle just before opening, by comparing its task with the rotation's current
 * one.
 */
#include "meta/dailytasks/DailyTaskInfoWindowController.h"

#include "meta/dailytasks/DailyTasksManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyTaskInfoWindowController, "Quarnis.DailyTaskInfoWindowController", "Quarnis",
                     WindowControllerExtended);

void DailyTaskInfoWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const DailyTasksManager* tasks = Service<DailyTasksManager>();
    // Without the check on taskDefinition, a window with no task would equal an absent current
    // task and show as active.
    const bool current = tasks != nullptr && taskDefinition && tasks->CurrentTask() == taskDefinition;
    if (AToggleableBehaviour* toggle = taskActiveToggle.Get()) toggle->SetState(current);
}

} // namespace quarnis
