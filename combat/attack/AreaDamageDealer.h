#pragma once
// The area that hurts what touches it (an enemy's or a trap's touch damage). Here: its attack
// description, which the owner's damage set-up writes, and switching its colliders; the contacts and
// hits come with the damage service.

#include "combat/attack/AttackInfo.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AreaDamageDealer : public engine::ScriptBehaviour {
public:
    AreaDamageDealer() {
        attackInfo.SetPerformKnockback(false);
        attackInfo.SetAttackStyle(quarnis::AttackStyle::Touch);
    }

    quarnis::AttackInfo& AttackInfo() { return attackInfo; }
    // Enables or disables each 2D collider on the area's own object.
    void SetAreaEnabled(bool active);

    float attackDelay = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("attackDelay", attackDelay);
    }

private:
    quarnis::AttackInfo attackInfo;
};

} // namespace quarnis
