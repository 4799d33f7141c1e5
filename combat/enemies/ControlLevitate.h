#pragma once
// Lifts (or lowers) the tree's unit to a height while it plays an ability: each ability start that
// carries a time runs the ability and eases the unit's height to TargetHeight over that time; the
// action stops performing when the rise ends or the avatar stops performing.

#include "combat/enemies/BaseUnitAction.h"
#include "combat/enemies/SharedTaskTypes.h"

#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

#include <optional>

namespace quarnis {

class ControlLevitate : public BaseUnitAction {
public:
    static constexpr float kStartTime = 0.7f;

    ControlLevitate() = default;
    ControlLevitate(const ControlLevitate&) = delete;
    ControlLevitate& operator=(const ControlLevitate&) = delete;
    ~ControlLevitate() override;

    SharedUnitAbility UsedAbility;
    SharedEase Ease = platform::tween::Ease::Linear;
    platform::behaviour::SharedFloat TargetHeight = 4.0f;
    platform::behaviour::SharedBool StopNavigationAgent = true;

    void OnStart() override;
    void OnEnd() override;

    // Nothing without a time.
    virtual void StartAbility(std::optional<float> time);

    bool IsRising() const { return _rise.IsActive(); }

    template <class V>
    void Fields(V& v) {
        BaseUnitAction::Fields(v);
        v("UsedAbility", UsedAbility);
        v("Ease", Ease);
        v("TargetHeight", TargetHeight);
        v("StopNavigationAgent", StopNavigationAgent);
    }

private:
    void Subscribe(bool subscribe);
    void CallPrepareStopPerforming() { PrepareStopPerforming(); }

    // Killed when the action ends, so that a rise begun in one run never stops a later one.
    platform::tween::Tween _rise;
};

} // namespace quarnis
