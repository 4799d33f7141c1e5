#pragma once
// The run's queue of one-line pop-ups (skills announce themselves here). Emptied when the run finishes.

#include "runs/ui/AInGameNotificationManager.h"
#include "runs/ui/SimpleInGameNotification.h"

#include "combat/units/RunResultType.h"

namespace quarnis {
class IGameLevelManager;
}

namespace quarnis::Entities::InGameNotifications {

class RunPopupNotificationManager : public AInGameNotificationManager {
public:
    void ShowNotification(SimpleInGameNotification notification);
    // Empties the queue and removes every pop-up on screen at once.
    void ClearNotifications();
    // For a designer's button: shows "Test".
    void TestNotification();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRunFinished(RunResultType result);

    IGameLevelManager* _gameLevelManager = nullptr;
};

} // namespace quarnis::Entities::InGameNotifications
