#pragma once
// Sits on the lucky wheel's animator: the wheel's animation calls its Dispatch methods at its key
// moments (the wheel changes to the advert one, a spin finished, the gains should fly, the window should
// close), and the window listens to the signals.

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class LuckyWheelWindowAnimatorHandler : public engine::ScriptBehaviour {
public:
    base::signals::Signal<> WheelChanged;
    base::signals::Signal<> FinishedSpinning;
    base::signals::Signal<> PerformRewardFlyIn;
    base::signals::Signal<> CloseWindow;

    void DispatchWheelChanged() { WheelChanged.Dispatch(); }
    void DispatchFinishedSpinning() { FinishedSpinning.Dispatch(); }
    void DispatchPerformRewardFlyIn() { PerformRewardFlyIn.Dispatch(); }
    void DispatchCloseWindow() { CloseWindow.Dispatch(); }

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
