#pragma once
// Plays one of the tree's unit's abilities and, with WaitForFinish, runs until its clip has played:
// halfway through the unit's passive idle is set, and after the clip and the end of that frame the
// action succeeds. An error while it plays is logged and ends the action as failed. IsPlaying is replaced by a new
// variable at each change, so a tree variable bound to it is never written.

#include "combat/enemies/SharedTaskTypes.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace quarnis {

class PlayAbility : public platform::behaviour::Action {
public:
    SharedUnitAbility AbilityType;
    platform::behaviour::SharedBool WaitForFinish = true;
    platform::behaviour::SharedBool IsUnitPassiveIdleAfter = false;
    platform::behaviour::SharedBool IsPlaying = false;

    void OnStart() override;
    platform::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("AbilityType", AbilityType);
        v("WaitForFinish", WaitForFinish);
        v("IsUnitPassiveIdleAfter", IsUnitPassiveIdleAfter);
        v("IsPlaying", IsPlaying);
    }

private:
    engine::Routine Play(engine::Ref<Unit> unit);

    engine::RoutineHandle Ctr;
    bool _failed = false;
};

} // namespace quarnis
