/*
 * Registers the spinner window and forwards a segment to its rotator.
 */
#include "menus/windows/LuckySpinnerWindowController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LuckySpinnerWindowController, "Quarnis.LuckySpinnerWindowController", "Quarnis",
                     WindowControllerExtended);

void LuckySpinnerWindowController::RotateToSegment(const LuckyWheelSegment* segment) {
    // The segment goes over as its component base; a null one stays null through the cast.
    if (RadialLayoutRotator* rotator = wheelRotator.Get())
        rotator->RotateToSegment(static_cast<const engine::Component*>(segment));
}

} // namespace quarnis
