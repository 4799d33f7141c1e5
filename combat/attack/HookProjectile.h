#pragma once
// The hook: it flies straight with its chain drawn back to the shooter's attack root. Any contact in
// its mask starts its retraction to where it began; a contact with the player character may damage
// it once (without knockback) and pulls it along with its controls off, which come back when the pull
// ends or is stopped. The hook ends at 70 % of its retraction. Its contacts skip the hit modifiers and
// the bullet manager, and are still handled while it is being destroyed.

#include "combat/attack/RegularProjectile.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
} // namespace engine

namespace quarnis {

class ACollider2DEvents;
class PlayerController;

class HookProjectile : public RegularProjectile {
public:
    // The share of the retraction at which the hook ends.
    static constexpr float RetractionEnd = 0.7f;

    void SetDefaults() override;
    void OnHit(engine::Collider2D* collision) override;

    engine::Vector3 StartPosition() const { return mPosition; }
    bool IsRetracting() const { return _retracting; }
    bool IsPulling() const { return _tPlayer.IsActive(); }

    engine::Ref<engine::SpriteRenderer> chain;
    float hookTime = 1.0f;
    bool hookPlayer = true;
    bool hitPlayer = false;
    engine::Ref<ACollider2DEvents> childCollider;

    template <class V>
    void Fields(V& v) {
        RegularProjectile::Fields(v);
        v("chain", chain);
        v("hookTime", hookTime);
        v("hookPlayer", hookPlayer);
        v("hitPlayer", hitPlayer);
        v("childCollider", childCollider);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void PullPlayer();
    void Retract();
    void OnRetractionUpdate();
    void OnRetractionEnd();
    void OnChildTriggerEnter(engine::Collider2D* other) { OnHit(other); }

    float _mult = 1.0f;
    bool _scaleChain = false;
    bool _retracting = false;
    platform::tween::Tween _tHook;
    platform::tween::Tween _tPlayer;
    engine::Ref<PlayerController> _pulledControls;
    engine::Vector3 mPosition;
};

} // namespace quarnis
