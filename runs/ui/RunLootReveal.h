#pragma once
// The after-run windows' loot: the run's rewards shown afresh, then revealed on the next frame (the
// cleaned slots are destroyed at the end of this one) when the window has a reveal.

#include "economy/ui/RewardInstanceDisplayController.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace quarnis {

class RunLootReveal {
public:
    // `revealController` reveals when it is an IRewardReveal; the reveal runs on `owner` while it is
    // active, replacing the one `reveal` holds.
    static void Show(RewardInstanceDisplayController* lootDisplay,
                     const engine::Ref<engine::Component>& revealController, engine::ScriptBehaviour& owner,
                     engine::RoutineHandle& reveal);

private:
    static engine::Routine RevealNextFrame(engine::Ref<engine::Component> revealController);
};

} // namespace quarnis
