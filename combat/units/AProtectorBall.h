#pragma once
// A ball that circles the player character and hurts what it touches: its element reaches the unit
// through the ball's hit modifiers and its spell attack, then the touch itself is a hit of the ball's
// touch attack credited to its owner. The ball shows while its own stats say it is active, and its
// object must carry a trigger collider.

#include "combat/records/AttackInfo.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/ContactHandler2D.h"

#include <memory>
#include <vector>

namespace engine {
class Collider2D;
}

namespace quarnis {

class FloatDynamicAttribute;
class HitModifier;
class Unit;

class AProtectorBall : public engine::ScriptBehaviour, public engine::IContactHandler2D {
public:
    using Modifiers = std::vector<std::shared_ptr<HitModifier>>;

    AProtectorBall();

    // A new list of new modifiers on every call, made from the ball's current values.
    virtual Modifiers HitModifiers() const = 0;
    virtual bool IsActive() const = 0;
    // Shows or hides the ball for its stats.
    virtual void Init();
    virtual void Destroy();
    // Shows the ball's object while it is active, hides it otherwise.
    virtual void OnStateChanged();

    // The touch: outside collisionMask nothing happens; else the modifiers run with the spell attack,
    // then a damageable unit on the other collider's object is hit with the touch attack.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // The unit credited with the ball's damage; found on the ball's parents when it is left unset.
    engine::Ref<Unit> ownerUnit;
    engine::LayerMask collisionMask;
    // Both made without knockback, as spells of no base damage; the element ball sets the damages.
    AttackInfo SpellAttackInfo;
    AttackInfo TouchAttackInfo;

    template <class V>
    void Fields(V& v) {
        v("ownerUnit", ownerUnit);
        v("collisionMask", collisionMask);
        v("SpellAttackInfo", SpellAttackInfo);
        v("TouchAttackInfo", TouchAttackInfo);
    }

protected:
    using Stat = std::shared_ptr<FloatDynamicAttribute>;

    // Fills ownerUnit.
    void Awake() override;

    // The stat's current value; 0 without a stat.
    static float ValueOf(const Stat& stat);
    // percentage / 100 x the player character's damage stat as it is now.
    static float ShareOfDamage(const Stat& percentage);
    static bool EitherAbove0(const Stat& first, const Stat& second);
    // Starts or stops hearing both stats' changes with OnStateChanged.
    void Follow(const Stat& first, const Stat& second, bool follow);
};

} // namespace quarnis
