/*
 * Checks the two waits that suspend a routine until a service is registered or an event is
 * triggered. Waiter has one routine for each and counts completed waits. The tests start a
 * routine, bring about its condition and step the driver before they expect the count to rise. The
 * event tests also watch the number of handlers on the global aggregator, which shows when a wait
 * is attached.
 */
#include "tests/core/services/GameTest.h"

#include "core/services/EventAggregator.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/WaitForEvent.h"
#include "core/services/WaitForService.h"

#include "engine/routines/Routine.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Waits = GameTest;

struct Ping : IEvent {};

class Waiter : public engine::ScriptBehaviour {
public:
    int resumed = 0;

    engine::Routine ForService() {
        WaitForService<IFoo> wait;
        co_await wait;
        ++resumed;
    }
    engine::Routine ForEvent() {
        // The wait is a local of the routine, so dropping the suspended routine destroys it as
        // well, and with it its handler.
        WaitForEvent<Ping> wait;
        co_await wait;
        ++resumed;
    }
};

TEST_F(Waits, WaitForServiceResumesOnTheFirstCheckAfterARegistration) {
    auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->ForService());
    driver.Step();
    EXPECT_EQ(waiter->resumed, 0);
    AGame::RegisterService<IFoo>(NewFoo("a"));
    driver.Step();
    EXPECT_EQ(waiter->resumed, 1);
}

TEST_F(Waits, WaitForEventCompletesOnTheGlobalAggregatorOnly) {
    IGlobalEventAggregator* global = AGame::Service<IGlobalEventAggregator>();
    ASSERT_NE(global, nullptr);
    // Other handlers may already be registered, so the counts are compared with this starting
    // value.
    const int before = global->GetNumberOfHandlers();
    auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->ForEvent());
    // The routine runs up to its co_await inside StartRoutine, so the handler is there without a
    // step.
    EXPECT_EQ(global->GetNumberOfHandlers(), before + 1);

    EventAggregator other;
    Ping ping;
    // The same event type on another aggregator must not complete the wait.
    other.Trigger(ping);
    driver.Step();
    EXPECT_EQ(waiter->resumed, 0);

    global->Trigger(ping);
    // The handler is removed by the time Trigger returns, so a second event could not complete the
    // wait again.
    EXPECT_EQ(global->GetNumberOfHandlers(), before);
    driver.Step();
    EXPECT_EQ(waiter->resumed, 1);
}

TEST_F(Waits, WaitForEventDroppedBeforeTheEventUnregistersItself) {
    IGlobalEventAggregator* global = AGame::Service<IGlobalEventAggregator>();
    const int before = global->GetNumberOfHandlers();
    auto* holder = engine::SceneObject::Create("Waiter");
    auto* waiter = holder->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->ForEvent());
    ASSERT_EQ(global->GetNumberOfHandlers(), before + 1);
    // Destroys the waiter while its routine is still suspended, so the event never arrives.
    engine::Object::DestroyImmediate(holder);
    driver.Step();
    EXPECT_EQ(global->GetNumberOfHandlers(), before);
    // Nothing is left to call into the destroyed waiter (the sanitizers see any such call).
    Ping ping;
    EXPECT_NO_THROW(global->Trigger(ping));
    EXPECT_EQ(global->GetNumberOfHandlers(), before);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
