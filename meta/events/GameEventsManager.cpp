/*
 * Keeps the saved unlock state of the events system in step with its condition. Loading asks for a
 * remote condition, checks once and then starts a separate routine that waits for the hub. From
 * then on each focus of the play view and each change of world data runs the check again, until
 * OnDestroy detaches both listeners.
 */
#include "meta/events/GameEventsManager.h"

#include "meta/events/EventsDataSO.h"

#include "runs/worlds/GameModeManager.h"

#include "view/hub/WindowExtensions.h"

#include "persistence/conditions/RemoteUnlockCondition.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"
#include "core/services/WaitForService.h"

#include "base/signals/Signal.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameEventsManager, "Quarnis.GameEventsManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {
constexpr const char* kLog = "[GameEventsManager] ";
constexpr const char* kRemoteConfig = "events_config";

using SignalCallback = base::signals::Signal<>::Callback;
} // namespace

bool GameEventsManager::SystemUnlocked() { return SaveData::IsLoaded() && SaveData::EventsData()->SystemUnlocked(); }

void GameEventsManager::SetSystemUnlocked(bool unlocked) {
    // Without a loaded save the answer is dropped, yet the hub is still asked to update.
    if (SaveData::IsLoaded()) SaveData::EventsData()->SetSystemUnlocked(unlocked);
    if (WindowExtensions* hub = Service<WindowExtensions>()) hub->TryUnlockViews();
}

void GameEventsManager::CheckSystemUnlocked() {
    SetSystemUnlocked(systemUnlockCondition && systemUnlockCondition->Evaluate());
}

engine::Routine GameEventsManager::ServiceLoadingRoutine() {
    // The callback only replaces the condition and does not check it. If it runs after the check
    // below, the new condition counts from the next check.
    RemoteConfigFetcher::GetValue(kRemoteConfig, [this](const RemoteDataValue&) {
        RemoteUnlockCondition::Apply(kRemoteConfig, systemUnlockCondition, kLog);
    });
    CheckSystemUnlocked();
    co_await engine::NextFrame{};
    StartRoutine(ListenWhenHubRegistered());
}

engine::Routine GameEventsManager::ListenWhenHubRegistered() {
    co_await WaitForService<WindowExtensions>{};
    if (auto* hub = Service<WindowExtensions>())
        hub->PlayViewFocused.AddListener(SignalCallback::Bind(this, &GameEventsManager::CheckSystemUnlocked));
    if (auto* worlds = Service<GameModeManager>())
        worlds->WorldDataChanged().AddListener(SignalCallback::Bind(this, &GameEventsManager::CheckSystemUnlocked));
    // Set after both additions with no wait in between, so StopListening never meets a
    // half-attached state.
    _listening = true;
    // Catches up on changes made while the routine was waiting for the hub.
    CheckSystemUnlocked();
}

void GameEventsManager::StopListening() {
    // Nothing was attached if the manager goes before the hub registered.
    if (!_listening) return;
    _listening = false;
    // The services may already be gone, so each is looked up again rather than kept.
    if (auto* hub = Service<WindowExtensions>())
        hub->PlayViewFocused.RemoveListener(SignalCallback::Bind(this, &GameEventsManager::CheckSystemUnlocked));
    if (auto* worlds = Service<GameModeManager>())
        worlds->WorldDataChanged().RemoveListener(SignalCallback::Bind(this, &GameEventsManager::CheckSystemUnlocked));
}

void GameEventsManager::OnDestroy() {
    StopListening();
    ALoadableServiceManagerAs<GameEventsManager, IGameEventsService>::OnDestroy();
}

} // namespace quarnis
