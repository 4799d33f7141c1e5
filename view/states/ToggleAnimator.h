#pragma once
// Enables its animator while on; optionally restarts an animator state when turned on.

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "view/states/AToggleableBehaviour.h"

#include <string>

namespace quarnis {

class ToggleAnimator : public AToggleableBehaviour {
public:
    // Plays StateName after the update, but only on an off-to-on change with RestartAnimWhenTurnedOn.
    void SetState(bool state) override;
    void UpdateState() override;

    engine::Ref<engine::Animator> TargetAnimator;
    bool RestartAnimWhenTurnedOn = false;
    std::string StateName;

    template <class V>
    void Fields(V& v) {
        AToggleableBehaviour::Fields(v);
        v("TargetAnimator", TargetAnimator);
        v("RestartAnimWhenTurnedOn", RestartAnimWhenTurnedOn);
        v("StateName", StateName);
    }
};

} // namespace quarnis
