#pragma once
// A beam from the attack root's floor position toward the target: after a charge it shows, runs to
// the first collider of its mask (or to the target) and damages what it touches at a fixed rate; it
// hides after a while, or on StopAttack when the attack task ends it. Tracking a transform, the target
// follows it every frame.

#include "combat/attack/BeamSetup.h"
#include "combat/attack/Weapon.h"

#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/routines/Routine.h"

namespace engine {
class Collider2D;
class LineRenderer;
class SceneObject;
} // namespace engine

namespace quarnis {

class BeamWeapon : public Weapon {
public:
    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;
    // Aims at the transform and follows it; a null transform attacks nothing.
    void Attack(engine::Transform* target) override;
    void StopAttack() override;
    // The damage formula with the owner and the weapon's attack, for a damageable collider.
    virtual void OnHit(engine::Collider2D* collider);

    // Whether the beam is shown and drawn every frame.
    bool IsCasting() const { return _casting; }
    bool CanHit() const { return _canHit; }
    engine::LineRenderer* BeamLine() const;
    engine::SceneObject* BeamObject() const;
    engine::SceneObject* BeamStartObject() const;
    engine::SceneObject* BeamImpactObject() const;

    engine::LayerMask collisionMask;
    float timeBeforeAttack = 0.0f;
    bool stopExternal = false;
    float timePerformingAttack = 0.5f;
    float timeToTakeAnotherHit = 0.5f;
    engine::Ref<BeamSetup> beamSetup;
    // How far the end is pulled back toward the start.
    float beamEndOffset = 0.2f;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("collisionMask", collisionMask);
        v("timeBeforeAttack", timeBeforeAttack);
        v("stopExternal", stopExternal);
        v("timePerformingAttack", timePerformingAttack);
        v("timeToTakeAnotherHit", timeToTakeAnotherHit);
        v("beamSetup", beamSetup);
        v("beamEndOffset", beamEndOffset);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    // Stops a running attack routine first, so that only one is ever held.
    void StartAttackRoutine();
    engine::Routine AttackRoutine();
    engine::Routine HitRoutine(engine::Ref<engine::Collider2D> collider);
    void DrawBeam(engine::Vector3 target, bool withDamage);
    void TakeHit(engine::Collider2D* collider);
    void SetBeamActive(bool active);

    engine::Ref<engine::SceneObject> _beamStart;
    engine::Ref<engine::SceneObject> _beamImpact;
    engine::Ref<engine::SceneObject> _beam;
    engine::Ref<engine::LineRenderer> _beamLine;
    engine::Ref<engine::Transform> _trackedTarget;
    bool _tracking = false;
    bool _casting = false;
    bool _canHit = true;
};

} // namespace quarnis
