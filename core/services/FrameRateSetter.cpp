/*
 * Keeps the engine's target rate, the stored preference and the listeners of one shared signal in
 * step. SetTargetFps updates the engine and the preference, then dispatches; the default and saved
 * paths touch only the engine, so listeners hear nothing from them.
 */
#include "core/services/FrameRateSetter.h"

#include "engine/core/Application.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Prefs.h"
#include "engine/core/Statics.h"

namespace quarnis {

namespace {
base::signals::Signal<int>& ChangedSignal() {
    // The reset is registered once, on first use. Its lambda re-enters ChangedSignal(), so it must
    // not run until this initialiser has finished.
    static base::signals::Signal<int> signal = [] {
        engine::Statics::Register("quarnis.FrameRateSetter.OnTargetFpsChanged",
                                  [] { ChangedSignal().RemoveAllListeners(); });
        return base::signals::Signal<int>();
    }();
    return signal;
}
} // namespace

ENGINE_LOAD_HOOK(FrameRateSetterApplySaved) { FrameRateSetter::ApplySavedFrameRate(); }
ENGINE_LOAD_HOOK(FrameRateSetterClearListeners) { FrameRateSetter::OnTargetFpsChanged().RemoveAllListeners(); }

base::signals::Signal<int>& FrameRateSetter::OnTargetFpsChanged() { return ChangedSignal(); }

void FrameRateSetter::SetTargetFps(int value) {
    engine::Application::SetTargetFrameRate(value);
    engine::Prefs::SetInt(TargetFpsID, value);
    engine::Prefs::Save();
    // Sends the rate read back from the engine, so listeners get what GetTargetFps() returns.
    OnTargetFpsChanged().Dispatch(engine::Application::TargetFrameRate());
}

int FrameRateSetter::GetTargetFps() { return engine::Application::TargetFrameRate(); }

void FrameRateSetter::SetDefaultFrameRate(int defaultValue) {
    // Any stored number counts as a choice: a stored -1 blocks the default here, though
    // ApplySavedFrameRate skips it.
    if (GetDefaultSavedFPSValue() == DefaultSaveValue) engine::Application::SetTargetFrameRate(defaultValue);
}

int FrameRateSetter::GetDefaultSavedFPSValue() { return engine::Prefs::GetInt(TargetFpsID, DefaultSaveValue); }

void FrameRateSetter::ApplySavedFrameRate() {
    const int saved = GetDefaultSavedFPSValue();
    if (saved > 0) engine::Application::SetTargetFrameRate(saved);
}

} // namespace quarnis
