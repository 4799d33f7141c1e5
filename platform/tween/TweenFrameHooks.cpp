// Joins the frame once, from a static initialiser: the Normal tweens after the frame's routines, the
// Late ones after LateUpdate, the Fixed ones inside each fixed step (FrameLoop.h has the order).
#include "platform/tween/TweenRegistry.h"

#include "engine/core/FramePhases.h"
#include "engine/core/Time.h"

namespace platform::tween::detail {
namespace {

void NormalPass(void*) {
    Registry::RunPass(UpdateKind::Normal, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void LatePass(void*) {
    Registry::RunPass(UpdateKind::Late, engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

// A fixed step covers a fixed length of scaled time; a tween independent of the time scale moves by the
// real time that stands for (there are no fixed steps at time scale 0).
void FixedPass(void*) {
    const double step = engine::Time::FixedDeltaTime();
    const double scale = engine::Time::TimeScale();
    Registry::RunPass(UpdateKind::Fixed, step, scale > 0.0 ? step / scale : 0.0);
}

[[maybe_unused]] const bool joined = [] {
    engine::FramePhases::Add(engine::FramePhase::AfterFrameRoutines, &NormalPass);
    engine::FramePhases::Add(engine::FramePhase::AfterLateUpdate, &LatePass);
    engine::FramePhases::Add(engine::FramePhase::AfterFixedStep, &FixedPass);
    return true;
}();

} // namespace
} // namespace platform::tween::detail
