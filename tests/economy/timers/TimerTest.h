#pragma once
// The clean slate of the timer tests: a storage test folder, a global game object, a manual device
// clock standing at Monday 2026-03-02 08:00 local time (offset +1 h), and a timer service made on
// demand. Refresh signals are logged as "Event:id" with the count of store writes at that moment.

#include "economy/timers/ITimerInfo.h"
#include "economy/timers/LocalTimerManager.h"
#include "economy/timers/TimeManagerSO.h"
#include "economy/timers/TimerRefreshEvent.h"

#include "persistence/storage/JsonFileStorage.h"

#include "core/services/DefaultGame.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/persistence/StorageTest.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class TimerTest : public StorageTest {
protected:
    using DateTime = base::runtime::DateTime;
    using TimeSpan = base::runtime::TimeSpan;
    using TimerPtr = std::shared_ptr<ITimerInfo>;

    static constexpr const char* kStoreFile = "euza.dat";

    TimerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 7, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        game = engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    }
    // The world goes before the event log it writes into.
    ~TimerTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // A service on a new object, its fields set before it wakes; its refresh signal is logged.
    LocalTimerManager* NewService(int updateInterval = 10) {
        engine::SceneObject* object = engine::SceneObject::Create("Timers");
        object->SetActive(false);
        service = object->AddComponent<LocalTimerManager>();
        service->UpdateInterval = updateInterval;
        object->SetActive(true);
        service->OnRefreshSignal().AddListener(
            LocalTimerManager::RefreshSignal::Callback::FromLambda([this](TimerRefreshEvent event, TimerPtr timer) {
                events.push_back(Name(event) + ":" + (timer ? timer->ID() : std::string("-")) + "@" +
                                 std::to_string(Writes(kStoreFile)));
            }));
        return service;
    }
    // The app closed and opened again: a new service over the same files.
    LocalTimerManager* Restart() {
        const int interval = service->UpdateInterval;
        engine::Object::DestroyImmediate(service->GetSceneObject());
        events.clear();
        return NewService(interval);
    }

    // Writes a store file (plain JSON, stored encrypted) before any service exists.
    void WriteStore(const std::string& json) {
        JsonFileStorage<TimeManagerSO> writer("euza", LocalTimerManager::StoreKeyWord, false);
        ASSERT_TRUE(writer.ExternalLoadData(json, true, true));
        writer.Save();
    }

    static std::string Name(TimerRefreshEvent event) {
        switch (event) {
        case TimerRefreshEvent::GlobalRefresh: return "GlobalRefresh";
        case TimerRefreshEvent::Added: return "Added";
        case TimerRefreshEvent::Updated: return "Updated";
        case TimerRefreshEvent::Expired: return "Expired";
        case TimerRefreshEvent::Disposed: return "Disposed";
        }
        return "?";
    }

    std::int64_t Remaining(const std::string& id) const {
        std::int64_t ticks = 0;
        service->GetRemainingTicks(id, ticks);
        return ticks;
    }
    static std::int64_t Ticks(TimeSpan span) { return span.Ticks(); }

    std::shared_ptr<base::runtime::ManualClock> clock;
    DefaultGame* game = nullptr;
    LocalTimerManager* service = nullptr;
    std::vector<std::string> events;
};

} // namespace quarnis::test
