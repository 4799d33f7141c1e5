#pragma once
// The shell of a lucky spinner window: a wheel of segments that its rotator turns to the one asked
// for. Opening does only the base preparation; what spins it is designer data.

#include "menus/widgets/RadialLayoutRotator.h"

#include "runs/ui/LuckyWheelSegment.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

#include <vector>

namespace quarnis {

class LuckySpinnerWindowController : public WindowControllerExtended {
public:
    engine::Ref<engine::Animator> wheelAnimator;
    std::vector<engine::Ref<LuckyWheelSegment>> wheelSegments;
    engine::Ref<RadialLayoutRotator> wheelRotator;

    // Hands the segment to the rotator; nothing without one.
    void RotateToSegment(const LuckyWheelSegment* segment);

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("wheelAnimator", wheelAnimator);
        v("wheelSegments", wheelSegments);
        v("wheelRotator", wheelRotator);
    }
};

} // namespace quarnis
