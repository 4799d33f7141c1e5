/*
 * Checks a chain of gates before offering the pass, from the visible play view through run count,
 * pass ownership and cooldown to the room reached. A gate that fails returns false before a new
 * timer is created, so a later call starts again from the first one. Once all hold, the cooldown
 * is restarted, then the window is opened, and the session flag is set only after a window record
 * came back.
 */
#include "meta/battlepass/BattlePassWindowPopup.h"

#include "meta/battlepass/BattlePassManager.h"

#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "economy/timers/ITimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/IWindowManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(BattlePassWindowPopup, "Quarnis.BattlePassWindowPopup", "Quarnis", AWindowPopupTask);

namespace {

// A missing definition, world or progress counts as room 0, which is below RequiredRoom and so
// keeps the popup closed.
int HighestDefaultNormalRoom() {
    const std::shared_ptr<GameWorldsDefinition> worlds = GlobalData::Get<GameWorldsDefinition>();
    const std::shared_ptr<GameWorld>& world = worlds ? worlds->DefaultNormalWorld() : nullptr;
    const IWorldProgressData* progress = world ? world->ProgressData() : nullptr;
    return progress ? progress->MaxRoomReached() : 0;
}

} // namespace

bool BattlePassWindowPopup::TryOpenWindow() {
    const WindowExtensions* hub = Service<WindowExtensions>();
    if (hub == nullptr || !hub->PlayViewIdentifier() || !hub->PlayViewIdentifier()->IsVisible()) return false;
    if (_openedThisSession) return false;
    const RunDataSO* runs = SaveData::IsLoaded() ? SaveData::CurrentRunData() : nullptr;
    if (runs == nullptr || runs->RunStartCount() < RequiredRunStarts) return false;
    BattlePassManager* service = Service<BattlePassManager>();
    if (service == nullptr || service->PassUnlocked()) return false;
    ITimerManager* timers = Service<ITimerManager>();
    if (timers == nullptr) return false;
    const ITimerManager::TimerPtr timer = timers->GetTimerInfo(POPUP_TIMER_ID);
    if (timer && !timer->IsExpired()) return false;
    if (HighestDefaultNormalRoom() < RequiredRoom) return false;

    // The cooldown counts from this attempt, not from the window's closing: with the default 6
    // hours, a popup opened at 10:00 and closed at 10:20 leaves the timer running until 16:00.
    timers->CreateTimer(POPUP_TIMER_ID, delayBetweenPopups.timeSpan);
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !provider || !provider->BattlePassUnlockPopup()) return false;
    WindowDetail::Ptr record = windows->OpenWindowOnRoot(provider->BattlePassUnlockPopup(), ObjectValue());
    if (!record) return false;
    // The callback can outlive this task, so it holds a weak pointer beside the raw one. A weak
    // pointer that was empty from the start also reads as expired; owned tells the two apart, so
    // that only a task destroyed since then is skipped.
    std::weak_ptr<AQueueableTask> weak = weak_from_this();
    const bool owned = !weak.expired();
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [this, weak, owned](const WindowDetail::Ptr& closing, const WindowDetail::ReturnDataPtr& returnData) {
            if (owned && weak.expired()) return;
            OnWindowClosing(closing, returnData);
        }));
    _openedThisSession = true;
    return true;
}

} // namespace quarnis
