/*
 * OnLoad looks the shield up and keeps it, while each OnUpdate reads shieldState anew, so a
 * changed shared value takes effect at the next update.
 */
#include "combat/enemies/ControlShield.h"

#include "combat/enemies/FindTaskComponent.h"

namespace quarnis {

void ControlShield::OnLoad() { _shieldController = FindTaskComponent<ShieldController>(*this, "ShieldController"); }

platform::behaviour::TaskStatus ControlShield::OnUpdate() {
    ShieldController* shield = _shieldController.Get();
    if (!shield) return platform::behaviour::TaskStatus::Failure;
    shield->UpdateShieldState(shieldState.Value());
    return platform::behaviour::TaskStatus::Success;
}

} // namespace quarnis
