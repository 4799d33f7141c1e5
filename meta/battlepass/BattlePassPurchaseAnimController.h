#pragma once
// The celebration of a bought pass: it plays "Unlock" in the top UI layer, and after its lifetime the
// object goes and its particles start.

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace quarnis {

class BattlePassPurchaseAnimController : public ParentViewBehaviour {
public:
    static constexpr const char* UnlockTrigger = "Unlock";

    engine::Ref<engine::Animator> animator;
    float lifetimeDuration = 10;
    engine::Ref<engine::ParticleSystem> particle;

    void Play();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("animator", animator);
        v("lifetimeDuration", lifetimeDuration);
        v("particle", particle);
    }

private:
    engine::Routine Lifetime();
};

} // namespace quarnis
