/*
 * Looks the unit up once on load, then asks for its readiness whenever CanExecute is called.
 */
#include "combat/enemies/WhileUnitReady.h"

#include "combat/enemies/FindTaskComponent.h"

namespace quarnis {

void WhileUnitReady::OnLoad() { _controlledUnit = FindTaskComponent<Unit>(*this, "Unit"); }

bool WhileUnitReady::CanExecute() {
    const Unit* unit = _controlledUnit.Get();
    return unit && unit->Ready();
}

} // namespace quarnis
