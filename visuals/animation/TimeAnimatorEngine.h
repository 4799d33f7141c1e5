#pragma once
// The base of the animators driven by one time controller: enabled, it plays the controller and shows
// progress 0; every frame it advances the controller by the unscaled frame time and hands the value
// to UpdateProgress, with turnOff set (when Optimalization is on) while nothing moves: the first
// delay, the pauses and after completion. Disabled, it hands over (0, true).

#include "visuals/animation/IResetTimers.h"
#include "visuals/animation/TimeControler.h"

#include "visuals/core/UpdateInEditorCore.h"

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

class TimeAnimatorEngine : public UpdateInEditorCore, public IResetTimers {
public:
    TimeControler GlobalTimeSettings;
    bool Optimalization = true;
    float m_ProgressValue = 0.0f;

    void ResetTimers() override;
    bool isActiveAndEnabled() const override { return IsActiveAndEnabled(); }
    virtual void UpdateProgress(float progressValue, bool turnOff);

    void ResetAnimation() { GlobalTimeSettings.Reset(false, false); }
    // ResetTimers on every IResetTimers in this object's hierarchy.
    void ResetAllTimers();
    // Advances the controller; answers turnOff.
    bool UpdateAdvancedTiming();

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("GlobalTimeSettings", GlobalTimeSettings);
        v("Optimalization", Optimalization);
    }

protected:
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
