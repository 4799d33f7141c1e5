/*
 * Looks the unit up once on load and writes newState to it on each update, so a changed shared
 * value takes effect at the next one.
 */
#include "combat/enemies/SetCanBeTargeted.h"

#include "combat/enemies/FindTaskComponent.h"

namespace quarnis {

void SetCanBeTargeted::OnLoad() { _controlledUnit = FindTaskComponent<Unit>(*this, "Unit"); }

platform::behaviour::TaskStatus SetCanBeTargeted::OnUpdate() {
    Unit* unit = _controlledUnit.Get();
    if (!unit) return platform::behaviour::TaskStatus::Failure;
    unit->SetCanBeTargeted(newState.Value());
    return platform::behaviour::TaskStatus::Success;
}

} // namespace quarnis
