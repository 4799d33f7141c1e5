/*
 * Drives the shield from its stat. A stat change reaches OnAttributeValueChanged, which starts the
 * routine or stops it; the routine raises and drops the shield through SetActive, which tells the
 * listeners and rewrites the resistance modifier.
 */
#include "runs/skills/InvincibilityShieldBehaviour.h"

#include "runs/skills/AbilityManager.h"

#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "core/services/Services.h"

#include "engine/routines/Waits.h"

namespace quarnis {

namespace {

// Adding and removing both build their callback here, so that the two match. It holds a bare
// pointer to the behaviour.
base::signals::Signal<>::Callback RefreshListener(InvincibilityShieldBehaviour* behaviour) {
    return base::signals::Signal<>::Callback::Bind(behaviour, &InvincibilityShieldBehaviour::UpdateDamageReduction);
}

} // namespace

void InvincibilityShieldBehaviour::Initialize(AbilityManager* manager, AbilityDefinition* definition) {
    AAbilityBehaviour::Initialize(manager, definition);
    if (auto* stats = Service<DynamicAttributesManager>())
        stats->AttributeRefreshRequested.AddListener(RefreshListener(this));
    UpdateDamageReduction();
}

void InvincibilityShieldBehaviour::Destroy() {
    AAbilityBehaviour::Destroy();
    if (auto* stats = Service<DynamicAttributesManager>())
        stats->AttributeRefreshRequested.RemoveListener(RefreshListener(this));
    if (_routine && Manager != nullptr) Manager->StopRoutine(_routine);
    _routine = {};
}

void InvincibilityShieldBehaviour::UpdateDamageReduction() {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    if (!stats || !stats->Resistance()) return;
    // A lowered shield writes 0 under the same ID instead of removing the modifier.
    stats->Resistance()->SetModifier(ModifierID, ShieldEnabled ? 100.0f : 0.0f, FloatAttributeModifierType::Flat);
}

void InvincibilityShieldBehaviour::SetActive(bool active) {
    // Set first, because UpdateDamageReduction reads it. Listeners are told before the resistance
    // changes.
    ShieldEnabled = active;
    ShieldStateChanged.Dispatch(active);
    UpdateDamageReduction();
}

void InvincibilityShieldBehaviour::OnAttributeValueChanged() {
    AAbilityBehaviour::OnAttributeValueChanged();
    if (IsActive()) {
        // The handle test keeps a second cycle from starting when the stat changes while one runs.
        if (!_routine && Manager != nullptr) _routine = Manager->StartRoutine(ShieldRoutine());
        return;
    }
    if (_routine && Manager != nullptr) Manager->StopRoutine(_routine);
    _routine = {};
    // The routine may have been stopped with the shield up, so it is lowered here.
    SetActive(false);
}

engine::Routine InvincibilityShieldBehaviour::ShieldRoutine() {
    ShieldStateChanged.Dispatch(ShieldEnabled);
    // With timeOff 8 and timeOn 2 the shield is up from second 8 to 10, then from 18 to 20.
    while (IsActive()) {
        co_await engine::Seconds{timeOff};
        SetActive(true);
        co_await engine::Seconds{timeOn};
        SetActive(false);
    }
    SetActive(false);
    // An empty handle lets a later stat change start a new cycle.
    _routine = {};
}

} // namespace quarnis
