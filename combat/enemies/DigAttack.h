#pragma once
// An action that digs the unit under and brings it up at the player character: it buries with its
// bury ability, sinks its avatar, shrinks away and stays underground UndergroundTime (the danger
// effect's duration of it spent at the new place), then grows back, digs out with its dig-out ability
// and raises its avatar. Meanwhile it cannot be targeted, an enemy's touch area is off, and its bars
// are hidden while it is under. A dig cut short puts all of that back on a unit still alive.

#include "combat/enemies/BaseUnitAction.h"
#include "combat/enemies/SharedTaskTypes.h"

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/tween/Tween.h"

namespace quarnis {

class DigAttack : public BaseUnitAction {
public:
    static constexpr float kBuriedAvatarZ = 1.0f;

    SharedUnitAbility BuryAbility;
    SharedUnitAbility DigOutAbility;
    platform::behaviour::SharedFloat BuryTweenTime = 0.5f;
    platform::behaviour::SharedFloat DigOutTweenTime = 0.5f;
    SharedParticleSystem DangerEffect;
    SharedParticleSystem DigEffect;
    platform::behaviour::SharedFloat UndergroundTime = 2.0f;

    void OnStart() override;
    void OnEnd() override;

    template <class V>
    void Fields(V& v) {
        BaseUnitAction::Fields(v);
        v("BuryAbility", BuryAbility);
        v("DigOutAbility", DigOutAbility);
        v("BuryTweenTime", BuryTweenTime);
        v("DigOutTweenTime", DigOutTweenTime);
        v("DangerEffect", DangerEffect);
        v("DigEffect", DigEffect);
        v("UndergroundTime", UndergroundTime);
    }

private:
    engine::Routine Dig();
    void SetTouchAreaEnabled(bool enabled) const;
    // Puts back what a dig cut short had changed, on a unit still alive.
    void RestoreInterrupted();

    // What the running dig has changed, to be put back when it is cut short.
    struct Changes {
        bool hidden = false;
        bool sunk = false;
        bool shrunk = false;
        float avatarZ = 0.0f;
        engine::Vector3 scale;
    };

    engine::RoutineHandle Ctr;
    platform::tween::Tween _buryTweener;
    platform::tween::Tween _digOutTweener;
    platform::tween::Tween _shrinkTweener;
    platform::tween::Tween _growTweener;
    float _appearTime = 0.15f;
    Changes _changes;
};

} // namespace quarnis
