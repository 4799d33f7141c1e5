#pragma once
// The damaging area a hit effect may carry: armed once per spawn, it opens after `delay` for
// `colliderTime` and hits what enters it (Enter) or what is inside at every physics step (Stay). The
// spawning projectile disables it after a direct hit on a damageable (it only shows then), or gives
// it its attack, mask and owner. The room clear closes it. Its waits are timers read every frame, so
// a splash allocates nothing.

#include "combat/attack/CollisionType.h"
#include "combat/attack/HitModifier.h"
#include "combat/records/AttackInfo.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace quarnis {

class Unit;

class SplashHit : public engine::ScriptBehaviour, public engine::IContactHandler2D {
public:
    // Closes the area, restarts the particles (unless they start by themselves) and starts the timing.
    void Initialize();
    virtual void OnHit(engine::Collider2D* collision);

    // The splash keeps its own copy of the attack it was given.
    const quarnis::AttackInfo& AttackInfo() const { return _attackInfo; }
    void SetAttackInfo(const quarnis::AttackInfo& info) { _attackInfo = info; }
    Unit* OwnerUnit() const;
    void SetOwnerUnit(Unit* owner);
    engine::LayerMask CollisionMask() const { return collisionMask; }
    void SetCollisionMask(engine::LayerMask mask) { collisionMask = mask; }
    bool IsGroundEffect() const { return isGroundEffect; }
    bool AreaOpen() const;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

    // Designer fields.
    engine::Ref<engine::ParticleSystem> particles;
    engine::LayerMask collisionMask;
    engine::Ref<engine::Collider2D> splashArea;
    bool hitTarget = true;
    float delay = 0.0f;
    float colliderTime = 0.5f;
    bool isGroundEffect = true;
    CollisionType collisionType = CollisionType::Enter;
    std::vector<std::shared_ptr<HitModifier>> hitModifiers;

    template <class V>
    void Fields(V& v) {
        v("particles", particles);
        v("collisionMask", collisionMask);
        v("splashArea", splashArea);
        v("hitTarget", hitTarget);
        v("delay", delay);
        v("colliderTime", colliderTime);
        v("isGroundEffect", isGroundEffect);
        v("collisionType", collisionType);
        v("hitModifiers", hitModifiers);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    // A disabled splash (one that only shows) or one taken back by its pool closes its area.
    void OnDisable() override;
    void Update() override;

private:
    enum class Stage { Idle, Delay, Open };

    void SetAreaEnabled(bool enabled);
    void OnLevelCleared();
    void Contact(engine::Collider2D* other);

    quarnis::AttackInfo _attackInfo;
    engine::Ref<Unit> _ownerUnit;
    Stage _stage = Stage::Idle;
    float _stageEnd = 0.0f;
    bool _subscribedLevelCleared = false;
};

} // namespace quarnis
