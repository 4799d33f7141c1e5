#pragma once
// A flame that grows from the nozzle, holds and shrinks back, dealing no direct damage: every
// physics step that a collider of the mask stays in the flame's box gives it a burning effect.

#include "combat/attack/Weapon.h"
#include "combat/units/Collider2DEvents.h"
#include "combat/units/EffectType.h"

#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/ContactHandler2D.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
} // namespace engine

namespace quarnis {

class Flamethrower : public Weapon, public engine::IContactHandler2D {
public:
    // Seconds of growing, holding at full length and shrinking.
    static constexpr float GrowTime = 0.5f;
    static constexpr float HoldTime = 1.0f;
    static constexpr float ShrinkTime = 0.5f;

    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;
    // The effect of effectType on a damageable unit: the attack's base damage spread over effectDuration.
    virtual void OnHit(engine::Collider2D* collider);

    // The flame's current length.
    float FlameLength() const { return _length; }

    void OnTriggerStay2D(engine::Collider2D* other) override;

    engine::LayerMask collisionMask;
    engine::Ref<engine::ParticleSystem> flameParticleSystem;
    bool useExternalBoxCollider = false;
    engine::Ref<engine::BoxCollider2D> bcollider;
    engine::Ref<Collider2DEvents> externalBCollider;
    float flameMaxLength = 10.0f;
    float effectDuration = 2.0f;
    EffectType effectType = EffectType::Fire;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("collisionMask", collisionMask);
        v("flameParticleSystem", flameParticleSystem);
        v("useExternalBoxCollider", useExternalBoxCollider);
        v("bcollider", bcollider);
        v("externalBCollider", externalBCollider);
        v("flameMaxLength", flameMaxLength);
        v("effectDuration", effectDuration);
        v("effectType", effectType);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleContact(engine::Collider2D* other);
    void ApplyLength();
    void EndFlame();
    bool UsesRelay() const { return useExternalBoxCollider && _relay; }

    float _length = 0.0f;
    engine::Ref<Collider2DEvents> _relay;
};

} // namespace quarnis
