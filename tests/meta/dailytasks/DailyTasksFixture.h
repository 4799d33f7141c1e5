#pragma once
// The daily tasks' clean slate: a loaded save, the device clock at 2026-03-02 10:00 local (UTC+1), a
// timer service, three tasks "A", "B" and "C" listed in the event definitions of the global data, each
// with two currency-free prices, and a task service over them with a one-day period, not loaded yet.

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTasksManager.h"
#include "meta/events/EventDefinitionsTranslator.h"
#include "meta/offers/AdPrice.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class DailyTasksFixture : public SaveDataTest {
protected:
    DailyTasksFixture()
        : clock(std::make_shared<base::runtime::ManualClock>(
              base::runtime::DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc),
              base::runtime::TimeSpan::FromHours(1))) {
        base::runtime::DateTime::SetClock(clock);
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        driver.Step();
        tasks = {Task("A"), Task("B"), Task("C")};
        translator->Definitions() = {tasks[0], tasks[1], tasks[2]};
        GlobalData::RegisterData<EventDefinitionsTranslator>(translator);
        CreateService();
    }
    ~DailyTasksFixture() override {
        engine::World::Reset();
        base::runtime::DateTime::ResetClock();
    }

    static std::shared_ptr<DailyTaskDefinition> Task(const std::string& id) {
        auto task = engine::Asset::CreateInstance<DailyTaskDefinition>();
        task->SetName(id);
        task->SetUniqueID(id);
        task->startPricing = {std::make_shared<AdPrice>(), std::make_shared<AdPrice>()};
        return task;
    }
    // A new service over the tasks (the last one destroyed), not loaded.
    void CreateService() {
        if (service != nullptr) engine::Object::DestroyImmediate(service->GetSceneObject());
        service = engine::SceneObject::Create("DailyTasks")->AddComponent<DailyTasksManager>();
        service->_DestroyProtectionType = DestroyProtectionType::None;
        service->definitions = tasks;
        service->timerListener->SetTimerID(kTimerID, false);
        service->CurrentTaskChanged.AddListener(
            base::signals::Signal<const DailyTasksManager::TaskPtr&>::Callback::FromLambda(
                [this](const DailyTasksManager::TaskPtr& task) { changes.push_back(task ? task->UniqueID() : "-"); }));
    }
    // Runs the loading routine through the frame it waits.
    void Load() {
        service->StartRoutine(service->LoadingRoutine());
        driver.Step();
        driver.Step();
    }
    void Pass(base::runtime::TimeSpan by) {
        clock->Advance(by);
        Service<ITimerManager>()->RefreshAll();
        driver.Step();
    }
    std::string Current() const {
        const DailyTasksManager::TaskPtr task = service->CurrentTask();
        return task ? task->UniqueID() : "-";
    }
    double TimerLeft() {
        base::runtime::TimeSpan left;
        return Service<ITimerManager>()->GetRemainingTimeSpan(kTimerID, left) ? left.TotalSeconds() : -1;
    }

    static constexpr const char* kTimerID = "DailyTask";
    std::shared_ptr<base::runtime::ManualClock> clock;
    std::vector<std::shared_ptr<DailyTaskDefinition>> tasks;
    std::shared_ptr<EventDefinitionsTranslator> translator =
        engine::Asset::CreateInstance<EventDefinitionsTranslator>();
    DailyTasksManager* service = nullptr;
    std::vector<std::string> changes;
};

} // namespace quarnis::test
