/*
 * Finds the unit on load, then at each start calls PrepareExplode before Explode on it.
 */
#include "combat/enemies/KillSelf.h"

#include "combat/enemies/FindTaskComponent.h"

namespace quarnis {

void KillSelf::OnLoad() { _controlledUnit = FindTaskComponent<Unit>(*this, "Unit"); }

void KillSelf::OnStart() {
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    unit->PrepareExplode();
    unit->Explode();
}

} // namespace quarnis
