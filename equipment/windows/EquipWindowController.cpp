/*
 * Closes a window whose context was refused, after the base class has finished its own opening
 * step.
 */
#include "equipment/windows/EquipWindowController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipWindowController, "Quarnis.EquipWindowController", "Quarnis", WindowControllerExtended);

void EquipWindowController::OnWindowOpened() {
    WindowControllerExtended::OnWindowOpened();
    if (!_closeWhenOpened) return;
    // Cleared first, so one refusal closes once.
    _closeWhenOpened = false;
    CloseWindowImmediately();
}

} // namespace quarnis
