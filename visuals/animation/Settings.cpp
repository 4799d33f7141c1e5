/*
 * Picks the time controller a channel runs on, and carries timing between channels through one
 * static clipboard on the animator class.
 */
#include "visuals/animation/Settings.h"

#include "visuals/animation/TransformAnimatorUltimate.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

// A channel without an animator falls back on its own controller.
TimeControler::TimeControler& Settings::Timing() {
    return AdvancedTiming || TransformAnimator == nullptr ? TimeSettings : TransformAnimator->GlobalTimeSettings;
}

void Settings::Copy() {
    TransformAnimatorUltimate::TempTimeSettings = std::make_unique<TimeControler::TimeControler>();
    TransformAnimatorUltimate::TempTimeSettings->Set(TimeSettings);
}

void Settings::Paste() {
    if (!TransformAnimatorUltimate::TempTimeSettings) return;
    TimeSettings.Set(*TransformAnimatorUltimate::TempTimeSettings);
    // Set leaves the running sequence's counters alone, so the animator has to start over.
    if (TransformAnimator != nullptr) TransformAnimator->EnableStep();
}

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
