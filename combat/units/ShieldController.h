#pragma once
// The protective shield of an enemy: while it is up it takes the hits instead of the unit's health. A
// damageable shield breaks when a hit reaches its durability; a non-damageable one absorbs everything.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class IDamageble;

class ShieldController : public engine::ScriptBehaviour {
public:
    bool IsProtecting() const { return _enabled && (CurrentDurability > 0.0f || !_isDamageable); }
    bool IsDamageable() const { return _isDamageable; }
    float InitialShieldDurabilityPercent() const { return _initialShieldDurabilityPercent; }

    // Raises (collider on, the unit's protection display, the visual grows) or lowers the shield.
    void UpdateShieldState(bool enable);
    // The durability left; 0 for a non-damageable shield, which changes nothing.
    float TakeDamage(float damage);

    engine::Vector3 MaxSize = engine::Vector3::One();
    engine::Ref<engine::SceneObject> ShieldParent;
    bool _enabledOnStart = true;
    bool _isDamageable = true;
    float _initialShieldDurabilityPercent = 0.0f;
    // Filled by the unit when its health is set up.
    float CurrentDurability = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("MaxSize", MaxSize);
        v("ShieldParent", ShieldParent);
        v("_enabledOnStart", _enabledOnStart);
        v("_isDamageable", _isDamageable);
        v("_initialShieldDurabilityPercent", _initialShieldDurabilityPercent);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Resize(engine::Vector3 size, float duration, float delay);

    bool _enabled = false;
    engine::Ref<engine::Collider2D> damageCollider;
    IDamageble* dmgInterface = nullptr;
    platform::tween::Tween _sizeTween;
};

} // namespace quarnis
