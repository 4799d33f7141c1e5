#pragma once
// A melee swing with a damaging area: an effect plays, after a wind-up the area comes on, and the
// first collider of the mask that enters it is hit; the whole weapon then waits a fixed pause before
// it can hit again. The area is the weapon's own trigger or a relay's collider.

#include "combat/attack/HitModifier.h"
#include "combat/attack/Weapon.h"
#include "combat/records/AttackStyle.h"
#include "combat/units/Collider2DEvents.h"

#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Collider2D;
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace quarnis {

class SplashMeleeWeapon : public Weapon, public engine::IContactHandler2D {
public:
    // The pause after a hit, shared by every target.
    static constexpr float TimeToTakeAnotherHit = 0.3f;

    SplashMeleeWeapon() { attackInfo.SetAttackStyle(AttackStyle::Melee); }

    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;
    void StopAttack() override;
    // The modifiers in order, then (unless onlyModifiers) the damage formula for a damageable; both on
    // a copy of the weapon's attack, so that a boost reaches this hit only.
    virtual void OnHit(engine::Collider2D* collider);

    bool CanHit() const { return _canHit; }
    engine::Collider2D* SplashArea() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    engine::LayerMask collisionMask;
    bool useExternalSplashArea = false;
    engine::Ref<engine::Collider2D> splashArea;
    engine::Ref<Collider2DEvents> externalSplashArea;
    // An object to play, or (with instantiateEffect) to copy for every swing.
    engine::Ref<engine::SceneObject> attackEffect;
    bool instantiateEffect = false;
    bool applyEffectRotation = true;
    float timeBeforeAttack = 0.0f;
    bool stopCalledExternally = false;
    float timePerformingAttack = 0.5f;
    std::vector<std::shared_ptr<HitModifier>> hitModifiers;
    bool onlyModifiers = false;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("collisionMask", collisionMask);
        v("useExternalSplashArea", useExternalSplashArea);
        v("splashArea", splashArea);
        v("externalSplashArea", externalSplashArea);
        v("attackEffect", attackEffect);
        v("instantiateEffect", instantiateEffect);
        v("applyEffectRotation", applyEffectRotation);
        v("timeBeforeAttack", timeBeforeAttack);
        v("stopCalledExternally", stopCalledExternally);
        v("timePerformingAttack", timePerformingAttack);
        v("hitModifiers", hitModifiers);
        v("onlyModifiers", onlyModifiers);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Swing();
    engine::Routine HitAndPause(engine::Ref<engine::Collider2D> collider);
    void SpawnAttackEffect();
    void HandleContact(engine::Collider2D* other);
    bool UsesRelay() const { return useExternalSplashArea && _relay; }

    bool _canHit = true;
    engine::Ref<engine::ParticleSystem> _effectPS;
    engine::Ref<Collider2DEvents> _relay;
};

} // namespace quarnis
