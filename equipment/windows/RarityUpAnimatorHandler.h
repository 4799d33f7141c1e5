#pragma once
// The rarity-up windows' animation hook: templates call RunRarityUpAnimation (the animator's "RarityUp"
// trigger) and DispatchRarityUpFinished from their animation events or buttons.

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Animator.h"

namespace quarnis {

class RarityUpAnimatorHandler : public engine::ScriptBehaviour {
public:
    static constexpr int RARITYUP = engine::Animator::StringToHash("RarityUp");

    engine::Ref<engine::Animator> RarityUpAnimator;
    base::signals::Signal<> RarityUpFinished;

    void RunRarityUpAnimation() {
        if (engine::Animator* animator = RarityUpAnimator.Get()) animator->SetTrigger(RARITYUP);
    }
    void DispatchRarityUpFinished() { RarityUpFinished.Dispatch(); }

    template <class V>
    void Fields(V& v) {
        v("RarityUpAnimator", RarityUpAnimator);
    }
};

} // namespace quarnis
