/*
 * Gives each new time dimension a straight split curve, so that until another curve is set,
 * progress enters the splitting unchanged, 0.3 staying 0.3.
 */
#include "visuals/animation/TimeDimension.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

engine::AnimationCurve TimeDimension::DefaultSplitCurve() {
    return engine::AnimationCurve(std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f),
                                                                engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)});
}

TimeDimension::TimeDimension() : TSplitEaseCurve(DefaultSplitCurve()) {}

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
