#pragma once
// The look of the invincibility shield on the player character: a sphere with a protective collider
// and a particle effect that fades in when the shield goes up and out when it goes down. It follows
// the first invincibility shield of the ability list; without one it stays hidden with its collider
// off.

#include "runs/skills/InvincibilityShieldBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace quarnis {

class InvincibilityShieldController : public engine::ScriptBehaviour {
public:
    static constexpr const char* MissingShieldWarning =
        "[InvincibilityShieldController] the ability list holds no invincibility shield: the shield stays hidden";

    // Without a tween: the sphere shown at scale 1 with the effect playing, or hidden at scale 0.
    void SetStateImmediate(bool active);
    // The collider follows at once; the sphere fades in, or fades out and hides when the fade ends.
    void UpdateState(bool active);

    // The shield followed; none when the ability list has none.
    const std::shared_ptr<InvincibilityShieldBehaviour>& AbilityBehaviour() const { return _abilityBehaviour; }
    bool IsFading() const { return _fadeTween.IsActive(); }

    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::Collider2D> protectiveCollider;
    engine::Ref<engine::Transform> sphere;
    platform::tween::Ease fadeInEase = platform::tween::Ease::OutQuad;
    float fadeInTime = 0.3f;
    platform::tween::Ease fadeOutEase = platform::tween::Ease::InQuad;
    float fadeOutTime = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("effect", effect);
        v("protectiveCollider", protectiveCollider);
        v("sphere", sphere);
        v("fadeInEase", fadeInEase);
        v("fadeInTime", fadeInTime);
        v("fadeOutEase", fadeOutEase);
        v("fadeOutTime", fadeOutTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillFade();
    void SetColliderEnabled(bool enabled);
    void SetEffectPlaying(bool playing);
    void SetSphereShown(bool shown);
    base::signals::Signal<bool>::Callback Listener();

    std::shared_ptr<InvincibilityShieldBehaviour> _abilityBehaviour;
    platform::tween::Tween _fadeTween;
};

} // namespace quarnis
