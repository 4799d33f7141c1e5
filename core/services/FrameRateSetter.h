#pragma once
// The player's target frame rate: kept in the preferences under "TargetFPS", applied to the engine
// and announced. A stored rate above 0 applies from the first frame of every start (a load hook).

#include "base/signals/Signal.h"

#include <string_view>

namespace quarnis {

class FrameRateSetter {
public:
    static constexpr std::string_view TargetFpsID = "TargetFPS";
    // What the preferences give when nothing is stored.
    static constexpr int DefaultSaveValue = -2147483648;

    // Listeners receive the engine's target frame rate after each SetTargetFps.
    static base::signals::Signal<int>& OnTargetFpsChanged();

    // Applies the rate, stores it and saves the preferences at once, then announces it.
    static void SetTargetFps(int value);
    static int GetTargetFps();
    // Applies the rate only while the player has stored no choice; stores nothing.
    static void SetDefaultFrameRate(int defaultValue);
    static int GetDefaultSavedFPSValue();

    // The load hook's work: a stored rate above 0 is applied.
    static void ApplySavedFrameRate();
};

} // namespace quarnis
