/*
 * Applies a look to whichever sprites are linked and passes the player flag on to the linked
 * destroy component.
 */
#include "combat/attack/HitEffect.h"

#include "engine/core/Transform.h"

namespace quarnis {

void HitEffect::Awake() {
    // Overwrites the flag set on that component itself.
    if (quarnis::AnimationDestroy* destroy = AnimationDestroy.Get()) destroy->IsPlayer = IsPlayer;
}

void HitEffect::SetUpEffect(float size, engine::Color sprite, engine::Color sparkle) {
    if (engine::SpriteRenderer* renderer = SpriteColor.Get()) renderer->SetColor(sprite);
    if (engine::SpriteRenderer* renderer = SparkleColor.Get()) renderer->SetColor(sparkle);
    GetTransform()->SetLocalScale({size, size, size});
}

} // namespace quarnis
