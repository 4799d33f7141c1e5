/*
 * OnLoad keeps the enemy, while each OnUpdate asks it again for its touch-damage area and reads
 * the shared switch anew, so a change of either counts at the next update.
 */
#include "combat/enemies/ControlTouchDamage.h"

#include "combat/enemies/FindTaskComponent.h"

#include "combat/attack/AreaDamageDealer.h"

namespace quarnis {

void ControlTouchDamage::OnLoad() { _controlledUnit = FindTaskComponent<Enemy>(*this, "Enemy"); }

platform::behaviour::TaskStatus ControlTouchDamage::OnUpdate() {
    Enemy* enemy = _controlledUnit.Get();
    AreaDamageDealer* area = enemy ? enemy->TouchDamageComponent() : nullptr;
    if (!area) return platform::behaviour::TaskStatus::Failure;
    area->SetAreaEnabled(TouchDamageState.Value());
    return platform::behaviour::TaskStatus::Success;
}

} // namespace quarnis
