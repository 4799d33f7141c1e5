#pragma once
// The base of the transition assets. Each screen change works on a copy of the asset, so state kept in
// fields starts from the asset's values at every change.
//
// The timed loops of the transitions share one shape: a progress p, at each step p grows by the frame
// time over the duration, the eased value is applied and the step waits a frame; the loop ends at the
// step after p reached 1. p is held at 1 and a duration of 0 or less reaches 1 in the first step, so
// the last look applied is exactly the end one and never infinite or NaN.

#include "view/transitions/IScreenTransition.h"

#include "view/screens/IScreenChangeControllerProvider.h"

#include "engine/assets/Asset.h"
#include "engine/routines/Routine.h"
#include "platform/tween/Ease.h"

#include <functional>

namespace quarnis {

class AScreenTransition : public engine::Asset, public IScreenTransition, public IScreenChangeControllerProvider {
public:
    bool UseUnscaledDeltaTime = false;

    // The unscaled frame time when UseUnscaledDeltaTime is set, else the scaled one (0 while the time
    // scale is 0).
    float DeltaTime() const;

    // None: the screen service asks the transition service only.
    AScreenChangeController* GetCustomController(ScreenManager& screenManager) override;
    void EnableTransitionOverlay() override {}
    void Cleanup() override {}

    template <class V>
    void Fields(V& v) {
        v("UseUnscaledDeltaTime", UseUnscaledDeltaTime);
    }

protected:
    AScreenTransition() = default;

    using ApplyEased = std::function<void(float)>;
    // The shared timed loop over `progress`, which must outlive the routine.
    engine::Routine TimedLoop(float& progress, float duration, platform::tween::Ease ease, ApplyEased apply) const;
};

} // namespace quarnis
