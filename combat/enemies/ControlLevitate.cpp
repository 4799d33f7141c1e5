/*
 * Raises the unit to TargetHeight with a tween while the action performs. OnStart begins a rise
 * with kStartTime, and each later ability event with a usable time replaces it with a new one. A
 * completed rise calls PrepareStopPerforming, which lets the action succeed.
 */
#include "combat/enemies/ControlLevitate.h"

#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

namespace {
using Trigger = base::signals::Signal<>::Callback;
using Timed = quarnis::AvatarConfig::TimedSignal::Callback;
} // namespace

// The completion callback captures this, so the tween must not outlive the action.
ControlLevitate::~ControlLevitate() { _rise.Kill(); }

void ControlLevitate::Subscribe(bool subscribe) {
    quarnis::AvatarConfig* avatar = _avatarConfig.Get();
    if (!avatar) return;
    const Timed started = Timed::Bind(this, &ControlLevitate::StartAbility);
    const Trigger stopped = Trigger::Bind(this, &ControlLevitate::CallPrepareStopPerforming);
    if (subscribe) {
        avatar->AbilityStarted().AddListener(started);
        avatar->PerformStopped().AddListener(stopped);
    } else {
        avatar->AbilityStarted().RemoveListener(started);
        avatar->PerformStopped().RemoveListener(stopped);
    }
}

void ControlLevitate::OnStart() {
    BaseUnitAction::OnStart();
    if (StopNavigationAgent.Value()) SetNavigationEnabled(false);
    StartAbility(kStartTime);
    Subscribe(true);
    _isPerforming = true;
}

void ControlLevitate::OnEnd() {
    BaseUnitAction::OnEnd();
    Subscribe(false);
    // Without this, a rise cut short would go on lifting the unit and later call
    // PrepareStopPerforming on an ended action.
    _rise.Kill();
}

void ControlLevitate::StartAbility(std::optional<float> time) {
    // An event with no time, or a NaN or infinite one, leaves the current rise alone; a negative
    // time such as −0.5 passes and becomes 0 below.
    if (!time || !std::isfinite(*time)) return;
    Unit* unit = _controlledUnit.Get();
    if (!unit) return;
    unit->UnitRunAbility(UsedAbility.Value());
    // One rise at a time: two would fight over the height.
    _rise.Kill();
    // The tween holds a handle instead of the raw pointer, as the unit may go mid-rise; the setter
    // then does nothing.
    const engine::Ref<Unit> ref(unit);
    auto getter = [ref] { return ref.Get() ? ref.Get()->WorldHeight() : 0.0f; };
    auto setter = [ref](float height) {
        if (Unit* target = ref.Get()) target->SetWorldHeight(height);
    };
    _rise = platform::tween::Tweens::To<float>(getter, setter, TargetHeight.Value(), std::max(*time, 0.0f));
    _rise.SetEase(Ease.Value()).SetTarget(unit).OnComplete([this] { PrepareStopPerforming(); });
}

} // namespace quarnis
