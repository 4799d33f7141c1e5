/*
 * Checks the components that pass expired timers to an OnConsume override, one kind for all timers
 * and one for a single ID. Timers arrive through a check on the listener's first frame and through
 * the service's signals after that. The doubles log the IDs they are handed, so each test drives
 * the service, the clock and the frames in a fixed order and compares logs.
 */
#include "economy/timers/AConsumeSpecificTimerListener.h"
#include "economy/timers/AConsumeTimersListener.h"

#include "tests/economy/timers/TimerTest.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// Counts what it is handed: one entry per OnConsume.
template <class Base>
class Counting : public Base {
public:
    Log consumed;

protected:
    void OnConsume(const std::shared_ptr<ITimerInfo>& timer) override { consumed.push_back(timer->ID()); }
};

// Destroys itself with the first timer it is handed.
class OneShot : public AConsumeTimersListener {
public:
    // The log lives outside the component, which is gone after its first timer. It must be set
    // before the first frame, as OnConsume uses it unchecked.
    Log* consumed = nullptr;

protected:
    void OnConsume(const std::shared_ptr<ITimerInfo>& timer) override {
        consumed->push_back(timer->ID());
        // The object dies inside the callback, so the code handing out timers must notice this
        // before it goes on to the next one.
        engine::Object::DestroyImmediate(GetSceneObject());
    }
};

class ConsumeTimersListenersTest : public TimerTest {
protected:
    template <class T>
    T* NewListener(const std::string& id = "") {
        engine::SceneObject* object = engine::SceneObject::Create("Consumer");
        // Adding the component to an inactive object leaves time to set the ID before the listener
        // becomes active.
        object->SetActive(false);
        T* listener = object->AddComponent<T>();
        if constexpr (std::is_base_of_v<AConsumeSpecificTimerListener, T>) listener->_timerID = id;
        object->SetActive(true);
        return listener;
    }
};

TEST_F(ConsumeTimersListenersTest, AllTimersAreConsumedAtTheFirstFrameInListOrderThenOnEverySignal) {
    WriteStore(R"({"ExpiredTimers":[{"ID":"old","IsExpired":true},{"ID":"used","IsExpired":true,"IsConsumed":true}],)"
               R"("RunningTimers":[],"PausedTimers":[]})");
    NewService(-1);
    service->CreateTimer("b", 0.0f);
    service->CreateTimer("a", 0.0f);
    service->CreateTimer("later", 60.0f);
    auto* listener = NewListener<Counting<AConsumeTimersListener>>();
    EXPECT_TRUE(listener->consumed.empty());
    driver.Step(); // its first frame runs the check
    // "used" is left out because it is already consumed, and "later" because it is still running.
    // b and a arrive twice, so an override must tolerate being handed the same timer again.
    EXPECT_EQ(listener->consumed, (Log{"b", "a", "old", "b", "a"}));
    listener->consumed.clear();
    service->ChangeActiveTimerParam("later", "x"); // a running timer: not handed over
    service->RemoveTimer("old");                   // an expired one, whatever the event
    service->ExpireRunningTimer("later", true);
    driver.Run(2);
    EXPECT_EQ(listener->consumed, (Log{"old", "later"}));
    engine::Object::DestroyImmediate(listener->GetSceneObject());
    service->CreateTimer("c", 0.0f);
    // The listener pointer dangles by now. Expiring c must not call into the destroyed component.
    service->RefreshAll(); // no listener left to call
}

TEST_F(ConsumeTimersListenersTest, AListenerDestroyedByWhatItConsumesIsNotCalledAgain) {
    WriteStore(R"({"ExpiredTimers":[{"ID":"a","IsExpired":true},{"ID":"b","IsExpired":true}],)"
               R"("RunningTimers":[],"PausedTimers":[]})");
    NewService(-1);
    Log consumed;
    engine::SceneObject* object = engine::SceneObject::Create("Consumer");
    object->AddComponent<OneShot>()->consumed = &consumed;
    driver.Step();
    EXPECT_EQ(consumed, Log{"a"});
    // Removing an expired timer hands it to a live listener, so an unchanged log shows that the
    // destroyed one no longer hears the service.
    service->RemoveTimer("b");
    EXPECT_EQ(consumed, Log{"a"});
}

TEST_F(ConsumeTimersListenersTest, ASpecificListenerConsumesItsOwnExpiredTimer) {
    NewService(1);
    service->CreateTimer("mine", 5.0f);
    service->CreateTimer("other", 0.0f);
    // Advances by exactly the length of the timer, which is enough for it to expire.
    clock->Advance(TimeSpan::FromSeconds(5));
    auto* listener = NewListener<Counting<AConsumeSpecificTimerListener>>("mine");
    driver.Step(); // first frame: refreshed, expired and handed over once
    // "other" has expired as well but is not handed over, since its ID does not match.
    EXPECT_EQ(listener->consumed, (Log{"mine"}));
    listener->consumed.clear();

    service->CreateTimer("mine", 0.0f); // restarted: running, nothing to consume
    EXPECT_TRUE(listener->consumed.empty());
    driver.Step();
    EXPECT_EQ(listener->consumed, (Log{"mine"}));

    service->RemoveTimer("other"); // any Disposed forgets the cached entry
    // Cleared after the removal, so the next entry can come only from SetTimerID, which checks at
    // once without waiting for a frame.
    listener->consumed.clear();
    listener->SetTimerID("mine"); // looked up again: the expired entry
    EXPECT_EQ(listener->consumed, (Log{"mine"}));

    listener->SetTimerID("");
    listener->consumed.clear();
    // "mine" runs out again on the next step, but the listener has been given another ID and must
    // stay silent.
    service->CreateTimer("mine", 0.0f);
    driver.Step();
    EXPECT_TRUE(listener->consumed.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
