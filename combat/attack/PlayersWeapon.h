#pragma once
// The player character's weapon. Each shot is a volley of rows that follow the weapon's stats (a
// widened front row, a diagonal fan, side pairs, rear arrows), repeated 0.1 s apart (game time) from the
// same origin and aim. Every projectile gets its own copy of the attack with the style Projectile; the
// bullet manager's chain is the hit modifiers of the active projectile abilities, rebuilt whenever one
// of them changes, so projectiles already in flight hit with the new chain.

#include "combat/attack/HitModifier.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/units/FloatDynamicAttribute.h"
#include "combat/units/IntDynamicAttribute.h"

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
}

namespace quarnis {

class AProjectile;

class PlayersWeapon : public RangedWeapon {
public:
    static constexpr float VolleyInterval = 0.1f;

    // Asks the run for the owner's bullet manager with the abilities' modifiers and follows their
    // state; nothing when the weapon has one already.
    void SetupBulletManager();
    // A new list of the active projectile abilities' modifiers, in ability order; empty without an
    // ability service.
    std::vector<std::shared_ptr<HitModifier>> GetAllHitModifiers() const;
    void RegisterForModifiers();
    void UnregisterForModifiers();
    // Swaps the template that the weapon and its bullet manager fire.
    void SetProjectile(engine::SceneObject* projectileTemplate);

    // The damage becomes the base damage; the sound is the player's shot.
    void SetupWeapon(float damage) override;
    using RangedWeapon::Attack;
    // One shot: the volleys aimed from the attack root's floor position at the target, with the base
    // damage read from the current damage stat.
    void Attack(engine::Vector3 target) override;
    // Drops the volleys of the shot not yet fired; projectiles in flight go on.
    void StopAttack() override;
    void OnUnitDied() override;

    // Stat assets, read afresh at every use.
    std::shared_ptr<IntDynamicAttribute> repetition;
    std::shared_ptr<IntDynamicAttribute> diagonalArrowsCount;
    std::shared_ptr<IntDynamicAttribute> sideArrowsCount;
    std::shared_ptr<IntDynamicAttribute> rearArrowsCount;
    std::shared_ptr<IntDynamicAttribute> frontArrowsAdditionCount;
    std::shared_ptr<FloatDynamicAttribute> frontArrowsDamageReduction;
    std::shared_ptr<FloatDynamicAttribute> damageReduction;
    // Designer fields: the width of the diagonal fan in degrees, the spacing of parallel arrows in
    // tenths of a world unit.
    int diagonalArrowsDispersion = 60;
    int arrowsDispersion = 7;

    template <class V>
    void Fields(V& v) {
        RangedWeapon::Fields(v);
        v("repetition", repetition);
        v("diagonalArrowsCount", diagonalArrowsCount);
        v("sideArrowsCount", sideArrowsCount);
        v("rearArrowsCount", rearArrowsCount);
        v("frontArrowsAdditionCount", frontArrowsAdditionCount);
        v("frontArrowsDamageReduction", frontArrowsDamageReduction);
        v("damageReduction", damageReduction);
        v("diagonalArrowsDispersion", diagonalArrowsDispersion);
        v("arrowsDispersion", arrowsDispersion);
    }

protected:
    void Update() override;
    void OnDestroy() override;
    // Only the player character's weapon is bound to a bullet manager when created.
    void SetupOwnBulletManager() override;
    // The copy flies as a projectile attack, reduced by the damage reduction (at most 90 %).
    void PrepareProjectile(AProjectile& projectile) override;

private:
    void OnModifiersStateChanged();
    // Without an ability service there is nothing to listen to.
    void ListenToModifiers(bool listen);
    // Fires the next volley of the shot and ends the shot after the last.
    void NextVolley();
    void SpawnVolley(engine::Vector3 origin, engine::Quaternion aim, engine::SceneObject* tmpl);
    // The offset of arrow i of a parallel row: centred on the front row's extra count.
    float RowOffset(int i) const;
    float Spacing() const { return static_cast<float>(arrowsDispersion) / 10.0f; }

    // The shot being fired: its volleys are counted here and fired by the frame step, not by a routine
    // of their own, so that a shot allocates nothing.
    bool _shooting = false;
    int _pass = 0;
    float _nextVolleyTime = 0.0f;
    engine::Vector3 _origin;
    engine::Quaternion _aim;
    engine::Ref<engine::SceneObject> _template;
};

} // namespace quarnis
