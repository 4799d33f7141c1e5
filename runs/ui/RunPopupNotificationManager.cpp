/*
 * Feeds one-line notifications into the queue of the base class and empties it when the level
 * manager signals the end of a run. Awake subscribes to that signal and OnDestroy unsubscribes,
 * with _gameLevelManager remembering which manager was listened to in between.
 */
#include "runs/ui/RunPopupNotificationManager.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis::Entities::InGameNotifications {

ENGINE_REGISTER_TYPE(RunPopupNotificationManager, "Quarnis.Entities.InGameNotifications.RunPopupNotificationManager",
                     "Quarnis", AInGameNotificationManager);

namespace {

// Adding and removing both build their callback here, so the two stay of the same form.
base::signals::Signal<RunResultType>::Callback
FinishedHandler(RunPopupNotificationManager* manager, void (RunPopupNotificationManager::*method)(RunResultType)) {
    return base::signals::Signal<RunResultType>::Callback::Bind(manager, method);
}

} // namespace

void RunPopupNotificationManager::Awake() {
    AInGameNotificationManager::Awake();
    // With RegInGlobalManager off, the instance still listens for the end of the run; it is only
    // not registered as a service.
    if (RegInGlobalManager) RegisterService<RunPopupNotificationManager>(this);
    _gameLevelManager = Service<IGameLevelManager>();
    if (_gameLevelManager != nullptr)
        _gameLevelManager->RunFinished().AddListener(
            FinishedHandler(this, &RunPopupNotificationManager::OnRunFinished));
}

void RunPopupNotificationManager::OnDestroy() {
    UnregisterService<RunPopupNotificationManager>(this);
    // The manager may have been destroyed first, leaving the stored pointer dangling. It is
    // therefore only compared with the live service, and used only when the two match.
    if (_gameLevelManager != nullptr && Service<IGameLevelManager>() == _gameLevelManager)
        _gameLevelManager->RunFinished().RemoveListener(
            FinishedHandler(this, &RunPopupNotificationManager::OnRunFinished));
    _gameLevelManager = nullptr;
    AInGameNotificationManager::OnDestroy();
}

void RunPopupNotificationManager::ShowNotification(SimpleInGameNotification notification) {
    Enqueue(std::make_shared<SimpleInGameNotification>(std::move(notification)));
}

void RunPopupNotificationManager::ClearNotifications() { RemoveAll(); }

void RunPopupNotificationManager::TestNotification() { ShowNotification(SimpleInGameNotification("Test")); }

// The result is ignored: however the run ended, its pop-ups go.
void RunPopupNotificationManager::OnRunFinished(RunResultType) { ClearNotifications(); }

} // namespace quarnis::Entities::InGameNotifications
