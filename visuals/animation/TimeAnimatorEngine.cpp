/*
 * Connects the enable, update and disable steps to the time controller and passes the outcome to
 * the virtual UpdateProgress, which does nothing here.
 */
#include "visuals/animation/TimeAnimatorEngine.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

ENGINE_REGISTER_TYPE(TimeAnimatorEngine, "Lumetra.Framework.Animation.TimeControler.TimeAnimatorEngine", "Lumetra",
                     UpdateInEditorCore);

void TimeAnimatorEngine::UpdateProgress(float, bool) {}

bool TimeAnimatorEngine::UpdateAdvancedTiming() {
    // Advance first: the tests below then describe this frame, so with Optimalization on the
    // completing frame already reports turnOff.
    m_ProgressValue = GlobalTimeSettings.Update(GetDeltaTime());
    if (GlobalTimeSettings.IsCompleted()) return Optimalization;
    return Optimalization && !GlobalTimeSettings.IsLoopingProgressing();
}

void TimeAnimatorEngine::OnUpdate() {
    const bool turnOff = UpdateAdvancedTiming();
    UpdateProgress(m_ProgressValue, turnOff);
}

void TimeAnimatorEngine::OnEnable() {
    GlobalTimeSettings.ProcessPlay();
    // Shows the starting pose at once, even when a first delay follows.
    UpdateProgress(0.0f, false);
    UpdateInEditorCore::OnEnable();
}

void TimeAnimatorEngine::OnDisable() {
    UpdateProgress(0.0f, true);
    UpdateInEditorCore::OnDisable();
}

void TimeAnimatorEngine::ResetTimers() {
    // Disabled animators are skipped; enabling them plays the controller anyway.
    if (!IsActiveAndEnabled()) return;
    // The enable step again (the registration keeps one entry per animator).
    OnEnable();
    // Restarts the once modes too, whose enable step does nothing after the first play.
    ResetAnimation();
}

void TimeAnimatorEngine::ResetAllTimers() {
    for (IResetTimers* timers : ObjectExtensions::GetComponentsInHierarchy<IResetTimers>(*GetSceneObject(), false))
        timers->ResetTimers();
}

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
