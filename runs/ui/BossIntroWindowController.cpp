/*
 * Takes the unit to present from the opening context, or from Initialize, and keeps it for
 * CurrentUnit.
 */
#include "runs/ui/BossIntroWindowController.h"

#include "runs/ui/BossIntroContext.h"
#include "runs/ui/WindowContextCheck.h"

#include "combat/units/Unit.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BossIntroWindowController, "Quarnis.BossIntroWindowController", "Quarnis",
                     WindowControllerExtended);

void BossIntroWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    const BossIntroContext* intro = context.As<BossIntroContext>();
    if (intro == nullptr) {
        // Clears the unit of an earlier opening, so that CurrentUnit does not report it while
        // WindowContextCheck deals with the wrong context.
        _currentUnit = nullptr;
        WindowContextCheck::CloseOnceOpened(*this);
        return;
    }
    _currentUnit = intro->GetUnit();
}

void BossIntroWindowController::Initialize(Unit* unit) { _currentUnit = unit; }

} // namespace quarnis
