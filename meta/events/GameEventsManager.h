#pragma once
// The events service, a loadable service found under its own type and as the IGameEventsService that
// the UI hub asks. Here: whether the events system is unlocked; its unlock condition and saved flag
// come with the events system.

#include "persistence/conditions/ConditionServices.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

namespace quarnis {

class GameEventsManager : public ALoadableServiceManagerAs<GameEventsManager, IGameEventsService> {
public:
    bool SystemUnlocked() override { return _systemUnlocked; }
    // Set by the unlock check; it then asks the UI hub, when registered, to update its button locks.
    void SetSystemUnlocked(bool unlocked);

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    bool _systemUnlocked = false;
};

} // namespace quarnis
