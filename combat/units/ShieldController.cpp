/*
 * Raises and lowers a shield by switching its collider at once while a tween scales the visual.
 * Start finds the collider and the damage interface, then applies the initial state. Damage wears
 * durability down until a hit reaches it, which lowers the shield.
 */
#include "combat/units/ShieldController.h"

#include "combat/units/IDamageble.h"

#include "engine/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace quarnis {

void ShieldController::Start() {
    dmgInterface = GetSceneObject()->GetComponent<IDamageble>();
    if (engine::SceneObject* parent = ShieldParent.Get()) damageCollider = parent->GetComponent<engine::Collider2D>();
    // Comes after both lookups, since raising uses their results.
    UpdateShieldState(_enabledOnStart);
}

void ShieldController::OnDestroy() {
    if (_sizeTween.IsActive()) _sizeTween.Kill();
}

void ShieldController::UpdateShieldState(bool enable) {
    _enabled = enable;
    if (engine::Collider2D* collider = damageCollider.Get()) collider->SetEnabled(enable);
    if (enable) {
        if (dmgInterface != nullptr) dmgInterface->ActivateProtection();
        Resize(MaxSize, 0.8f, 0.5f);
    } else {
        Resize(engine::Vector3::Zero(), 0.5f, 0.0f);
    }
}

void ShieldController::Resize(engine::Vector3 size, float duration, float delay) {
    engine::SceneObject* parent = ShieldParent.Get();
    if (parent == nullptr) return;
    // Ends the running tween first, so that two tweens do not drive the same scale.
    if (_sizeTween.IsActive()) _sizeTween.Kill();
    _sizeTween = platform::tween::TransformTweens::Scale(parent->GetTransform(), size, duration);
    _sizeTween.SetDelay(delay).SetEase(platform::tween::Ease::OutBack);
}

float ShieldController::TakeDamage(float damage) {
    if (!_isDamageable) return 0.0f;
    // From durability 10, a hit of 4 leaves 6; a hit of 10 or more leaves 0, and the excess is not
    // reported.
    if (damage < CurrentDurability) {
        CurrentDurability -= damage;
    } else {
        UpdateShieldState(false);
        CurrentDurability = 0.0f;
    }
    return CurrentDurability;
}

} // namespace quarnis
