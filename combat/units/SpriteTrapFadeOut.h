#pragma once
// A trap that fades its sprite out when the room is cleared.

#include "combat/units/UnitDisableBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"

namespace quarnis {

class SpriteTrapFadeOut : public UnitDisableBehaviour {
public:
    // The sprite's alpha goes to 0 over fadeTime with fadeEase.
    void PerformDisable() override;

    engine::Ref<engine::SpriteRenderer> sprite;
    float fadeTime = 0.2f;
    platform::tween::Ease fadeEase = platform::tween::Ease::InOutQuad;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("fadeTime", fadeTime);
        v("fadeEase", fadeEase);
    }
};

} // namespace quarnis
