/*
 * Starts the fade and returns without waiting for it; without a sprite nothing happens.
 */
#include "combat/units/SpriteTrapFadeOut.h"

#include "platform/tween/RendererTweens.h"

namespace quarnis {

void SpriteTrapFadeOut::PerformDisable() {
    engine::SpriteRenderer* renderer = sprite.Get();
    if (renderer == nullptr) return;
    platform::tween::RendererTweens::Fade(renderer, 0.0f, fadeTime).SetEase(fadeEase);
}

} // namespace quarnis
