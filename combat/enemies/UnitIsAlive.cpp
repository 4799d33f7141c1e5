/*
 * Finds the damageable unit once on load and compares its state on each update.
 */
#include "combat/enemies/UnitIsAlive.h"

#include "combat/enemies/FindTaskComponent.h"

namespace quarnis {

void UnitIsAlive::OnLoad() { _controlledUnit = FindTaskComponent<DamagableUnit>(*this, "DamagableUnit"); }

platform::behaviour::TaskStatus UnitIsAlive::OnUpdate() {
    const DamagableUnit* unit = _controlledUnit.Get();
    // With IsAlive false a dead unit gives success; a missing unit fails for either value.
    return unit && unit->IsUnitAlive() == IsAlive.Value() ? platform::behaviour::TaskStatus::Success
                                                          : platform::behaviour::TaskStatus::Failure;
}

} // namespace quarnis
