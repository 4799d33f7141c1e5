#include "meta/timedchests/ChestSlotController.h"

#include "meta/timedchests/TimedChestsManager.h"

#include "economy/timers/TimerState.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/AGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestSlotController, "Quarnis.ChestSlotController", "Quarnis", engine::ScriptBehaviour);

namespace {
using ManagerCallback = base::runtime::Delegate<void(TimedChestsManager*)>;
} // namespace

void ChestSlotController::Awake() {
    AGame::WhenService<TimedChestsManager>()->Then(ManagerCallback::Bind(this, &ChestSlotController::Register));
}

void ChestSlotController::OnDestroy() {
    AGame::WhenService<TimedChestsManager>()->RemoveListener(
        ManagerCallback::Bind(this, &ChestSlotController::Register));
    if (TimedChestsManager* manager = _manager.Get()) manager->UnRegisterController(this);
    _manager = nullptr;
}

void ChestSlotController::Register(TimedChestsManager* manager) {
    if (manager == nullptr || manager == _manager.Get()) return;
    _manager = manager;
    manager->RegisterController(this);
}

bool ChestSlotController::IsEmpty() const {
    if (!SaveData::IsLoaded()) return true;
    AppDataSO* app = SaveData::AppData();
    const std::string id = UniqueID();
    return app->GetChestsOfferConfig(id) == nullptr && app->TimedChests().GetChestsOfferConfig(id) == nullptr;
}

bool ChestSlotController::IsRunning() const {
    const BaseTimerController* timer = _timerController.Get();
    return timer != nullptr && timer->IsRunning();
}

bool ChestSlotController::IsClosed() const {
    if (IsEmpty()) return false;
    const BaseTimerController* timer = _timerController.Get();
    return timer == nullptr || timer->State() == TimerState::NotRunning;
}

bool ChestSlotController::RemoveTimer() {
    BaseTimerController* timer = _timerController.Get();
    return timer != nullptr && timer->RemoveTimer();
}

} // namespace quarnis
