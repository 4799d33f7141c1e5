#pragma once
// Sits on the chest animation's object: the animation's key frames call it, and the claim window hears
// when the leaf coming out of the chest becomes visible and when the chest has opened.

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class ChestAnimationEvents : public engine::ScriptBehaviour {
public:
    base::signals::Signal<>& RewardOpenedSignal() { return _rewardOpenedSignal; }
    base::signals::Signal<>& RewardVisibleSignal() { return _rewardVisibleSignal; }

    // Key frames of the chest animation.
    void RewardPopup();
    void RewardVisible() { _rewardVisibleSignal.Dispatch(); }
    void RewardOpened() { _rewardOpenedSignal.Dispatch(); }

    template <class V>
    void Fields(V&) {}

private:
    base::signals::Signal<> _rewardOpenedSignal;
    base::signals::Signal<> _rewardVisibleSignal;
};

} // namespace quarnis
