#pragma once
// The area that hurts what touches it (an enemy's body, a trap, a digging attack): its trigger
// colliders hit every unit that enters them and, with hitOnStay, keep hitting those that stay inside
// every attackDelay seconds. Each hit works on its own copy of the area's attack, so that modifiers
// change that hit only; the area's record changes only by the owner's damage set-up.

#include "combat/attack/HitModifier.h"
#include "combat/records/AttackInfo.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace quarnis {

class Unit;

class AreaDamageDealer : public engine::ScriptBehaviour, public engine::IContactHandler2D {
public:
    AreaDamageDealer() {
        attackInfo.SetPerformKnockback(false);
        attackInfo.SetAttackStyle(quarnis::AttackStyle::Touch);
        _triggersInside.reserve(8);
    }

    Unit* Owner() const;
    quarnis::AttackInfo& AttackInfo() { return attackInfo; }
    void SetAttackInfo(const quarnis::AttackInfo& info) { attackInfo = info; }
    // Switches every collider of the area on or off.
    void SetAreaEnabled(bool active);
    // The modifiers in order on a copy of the attack, then (unless onlyModifiers) the damage formula
    // for a damageable that still exists.
    void OnHit(engine::Collider2D* collider);
    std::size_t TriggersInside() const { return _triggersInside.size(); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    engine::Ref<Unit> ownerUnit;
    engine::LayerMask collisionMask;
    std::vector<std::shared_ptr<HitModifier>> hitModifiers;
    bool onlyModifiers = false;
    bool hitOnStay = false;
    float attackDelay = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("ownerUnit", ownerUnit);
        v("collisionMask", collisionMask);
        v("hitModifiers", hitModifiers);
        v("onlyModifiers", onlyModifiers);
        v("hitOnStay", hitOnStay);
        v("attackDelay", attackDelay);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Repeat();
    void SwitchOff() { SetAreaEnabled(false); }

    quarnis::AttackInfo attackInfo;
    engine::RoutineHandle _repeat;
    std::vector<engine::Ref<engine::Collider2D>> _triggersInside;
    std::vector<engine::Ref<engine::Collider2D>> _ownColliders;
};

} // namespace quarnis
