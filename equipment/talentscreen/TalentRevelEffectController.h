#pragma once
// The flash a talent cell or the upgrade window plays when a talent is revealed: the particle starts
// again and the glow grows to full size and shrinks away.

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace quarnis {

class TalentRevelEffectController : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Image> glowImage;
    float appearGlowTime = 0.2f;
    float hideGlowTime = 0.2f;
    platform::tween::Ease appearGlowEase = platform::tween::Ease::OutSine;
    platform::tween::Ease hideGlowEase = platform::tween::Ease::InSine;

    // Restarts the particle; the glow from scale 0 to 1 and back to 0, left at 0. Playing again cuts
    // the running glow short.
    void Play();

    template <class V>
    void Fields(V& v) {
        v("particle", particle);
        v("glowImage", glowImage);
        v("appearGlowTime", appearGlowTime);
        v("hideGlowTime", hideGlowTime);
        v("appearGlowEase", appearGlowEase);
        v("hideGlowEase", hideGlowEase);
    }

protected:
    void OnDestroy() override;

private:
    platform::tween::Tween _glow;
};

} // namespace quarnis
