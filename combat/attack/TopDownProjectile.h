#pragma once
// The shot that falls from the sky: wherever its weapon spawned it, it stands on the attacked point
// and its visual falls there from spawnHeight (in-cubic, at physics steps). Only below the player
// character's height can it be hit; on the ground it reports the floor and ends.

#include "combat/attack/AProjectile.h"

#include "engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class TopDownProjectile : public AProjectile {
public:
    void SetDefaults() override;
    void PrepareDestroy() override;

    float CurrentHeight() const { return _currentHeight; }

    float spawnHeight = 10.0f;

    template <class V>
    void Fields(V& v) {
        AProjectile::Fields(v);
        v("spawnHeight", spawnHeight);
    }

private:
    void OnFall();
    void OnLanded();

    engine::Vector3 _shadowBaseScale;
    bool _shadowScaleKnown = false;
    float _currentHeight = 0.0f;
    platform::tween::Tween topDownTweener;
};

} // namespace quarnis
