#pragma once
// The events service, a loadable service found under its own type and as the IGameEventsService that
// the UI hub asks. The events system is unlocked while its condition holds; remote configuration may
// replace the condition, and the answer is saved so that the hub's lock is right from the start.

#include "persistence/conditions/ConditionServices.h"
#include "persistence/conditions/ICondition.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

#include <memory>

namespace quarnis {

class GameEventsManager : public ALoadableServiceManagerAs<GameEventsManager, IGameEventsService> {
public:
    // When it holds, the events system is open.
    std::shared_ptr<ICondition> systemUnlockCondition;

    // The saved answer; false while the save is not loaded.
    bool SystemUnlocked() override;
    // Saves the answer (when the save is loaded), then asks the UI hub, when registered, to update
    // its button locks.
    void SetSystemUnlocked(bool unlocked);
    // The condition's current answer (false without one) becomes SystemUnlocked, so a system can lock
    // again.
    void CheckSystemUnlocked();

    template <class V>
    void Fields(V& v) {
        v("_RegInGlobalManager", _RegInGlobalManager);
        v("_DestroyProtectionType", _DestroyProtectionType);
        v("systemUnlockCondition", systemUnlockCondition);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    // Waits for the UI hub apart from the loading, so that the service registers without it.
    engine::Routine ListenWhenHubRegistered();
    void StopListening();

    bool _listening = false;
};

} // namespace quarnis
