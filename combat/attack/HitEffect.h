#pragma once
// The look of a hit effect: the spawning projectile colours its sprite and sparkle and sizes it.

#include "combat/attack/AnimationDestroy.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace quarnis {

class HitEffect : public engine::ScriptBehaviour {
public:
    // Colours the sprites that are set and scales the object to (size, size, size).
    void SetUpEffect(float size, engine::Color sprite, engine::Color sparkle);

    engine::Ref<engine::SpriteRenderer> SpriteColor;
    engine::Ref<engine::SpriteRenderer> SparkleColor;
    engine::Ref<quarnis::AnimationDestroy> AnimationDestroy;
    bool IsPlayer = false;

    template <class V>
    void Fields(V& v) {
        v("SpriteColor", SpriteColor);
        v("SparkleColor", SparkleColor);
        v("AnimationDestroy", AnimationDestroy);
        v("IsPlayer", IsPlayer);
    }

protected:
    void Awake() override;
};

} // namespace quarnis
