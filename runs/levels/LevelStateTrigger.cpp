/*
 * Restart attaches the handler to the damage service and remembers that service, each hit then
 * tests the requirements in list order, and Disable or destruction detaches it again.
 */
#include "runs/levels/LevelStateTrigger.h"

#include "combat/attack/AttackManager.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"

namespace quarnis {

namespace {

using DamageCallback = base::runtime::Delegate<void(Unit*, IDamageble*)>;

} // namespace

void LevelStateTrigger::Unsubscribe() {
    // Removal goes to the remembered service, not the current one, since that is where the
    // listener was added.
    if (AttackManager* service = _damageService.Get())
        service->UnitDamagedTarget().RemoveListener(
            DamageCallback::Bind(this, &LevelStateTrigger::OnUnitDamagedTarget));
    _damageService = nullptr;
}

void LevelStateTrigger::Restart() {
    Unsubscribe();
    if (AttackManager* service = Service<AttackManager>()) {
        service->UnitDamagedTarget().AddListener(DamageCallback::Bind(this, &LevelStateTrigger::OnUnitDamagedTarget));
        _damageService = service;
    }
    // Enabled even when no service was found; no hits arrive then until another Restart finds one.
    SetEnabled(true);
}

void LevelStateTrigger::Disable() {
    Unsubscribe();
    SetEnabled(false);
}

void LevelStateTrigger::OnUnitDamagedTarget(Unit*, IDamageble*) {
    if (!Enabled()) return;
    for (const std::shared_ptr<LevelStateRequirement>& requirement : requirements) {
        if (requirement && requirement->CheckState()) {
            Triggered().Dispatch();
            // Stops at the first match, so one hit dispatches at most once.
            return;
        }
    }
}

} // namespace quarnis
