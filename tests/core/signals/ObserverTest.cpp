/*
 * Checks observers that follow one observable at a time and pass its changes to OnValueChanged.
 * They can also read and write the observed value, with false as the answer when nothing is
 * observed. The tests cover switching, detaching, and either side being disposed or destroyed
 * first. Handler counts on the observable show whether an observer is still attached. The
 * behaviour variant lives on a scene object, so its end follows the engine's deferred destruction.
 */
#include "core/signals/Observer.h"
#include "core/signals/BaseTypes.h"
#include "core/signals/BoolObserver.h"
#include "core/signals/ObserverBehaviour.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using namespace quarnis::Vanto::DataStructures::Observables;
using namespace quarnis::Vanto::DataStructures::Observables::BaseTypes;

using Seen = std::vector<std::pair<int, int>>;

class IntObserver : public Observer<int> {
public:
    void OnValueChanged(const int& value, const int& previous) override { seen.emplace_back(value, previous); }
    Seen seen;
};

class IntObserverBehaviour : public ObserverBehaviour<int> {
public:
    void OnValueChanged(const int& value, const int& previous) override { seen.emplace_back(value, previous); }
    Seen seen;
};

TEST(Observer, FollowsOnlyTheLastObservedValue) {
    auto a = std::make_shared<OInt>(1);
    auto b = std::make_shared<OInt>(10);
    IntObserver observer;
    observer.Observe(a);
    // Observing the same value again must not subscribe twice, or the change from 1 to 2 would be
    // recorded twice.
    observer.Observe(a);
    a->SetValue(2);
    // Moves the subscription from a to b, so a's later change to 3 is not recorded while b's from
    // 10 to 11 is.
    observer.Observe(b);
    a->SetValue(3);
    b->SetValue(11);
    EXPECT_EQ(observer.seen, (Seen{{2, 1}, {11, 10}}));
    EXPECT_EQ(a->OnChange().Count(), 0u);
    int value = 0;
    EXPECT_TRUE(observer.TryGetObservedValue(value));
    EXPECT_EQ(value, 11);
}

TEST(Observer, ObservingNothingDetaches) {
    auto a = std::make_shared<OInt>(4);
    IntObserver observer;
    observer.Observe(a);
    // Null is a valid argument and means to stop observing.
    observer.Observe(nullptr);
    a->SetValue(5);
    EXPECT_TRUE(observer.seen.empty());
    int value = -1;
    EXPECT_FALSE(observer.TryGetObservedValue(value));
    // The failed read resets the argument, here from -1 to 0.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(observer.TrySetObservedValue(3));
}

TEST(Observer, DisposingTheObservableDetachesTheObserver) {
    auto a = std::make_shared<OInt>(4);
    IntObserver observer;
    observer.Observe(a);
    a->Dispose();
    EXPECT_EQ(a->OnDisposed().Count(), 0u);
    // The disposed observable still accepts a value, but it no longer reaches the observer.
    a->SetValue(9);
    EXPECT_TRUE(observer.seen.empty());
    int value = 0;
    EXPECT_FALSE(observer.TryGetObservedValue(value));
}

TEST(Observer, AnObservableThatIsGoneReadsAsNotObserving) {
    IntObserver observer;
    {
        // This pointer is the only owner, so the observable dies with the block. If the observer
        // shared ownership, the read below would succeed.
        auto a = std::make_shared<OInt>(4);
        observer.Observe(a);
    }
    int value = 7;
    EXPECT_FALSE(observer.TryGetObservedValue(value));
    EXPECT_FALSE(observer.TrySetObservedValue(1));
    // Must also work when the observable no longer exists to unsubscribe from.
    observer.StopObserving();
}

TEST(Observer, ADestroyedObserverLeavesNoHandlerBehind) {
    auto a = std::make_shared<OInt>(4);
    {
        // The inner block ends the observer before the observable. Its handlers must be removed by
        // then, or the SetValue at the end would call into a destroyed object.
        IntObserver observer;
        observer.Observe(a);
        EXPECT_EQ(a->OnChange().Count(), 1u);
    }
    EXPECT_EQ(a->OnChange().Count(), 0u);
    EXPECT_EQ(a->OnDisposed().Count(), 0u);
    a->SetValue(5);
}

TEST(BoolObserver, ReadsAndWritesTheObservedFlag) {
    auto flag = std::make_shared<OBool>(false);
    std::vector<std::pair<bool, bool>> changes;
    // A second subscriber, independent of the observer under test.
    flag->OnChange().Add(ValueChanged<bool>::FromLambda(
        [&](const bool& value, const bool& previous) { changes.emplace_back(value, previous); }));
    BoolObserver observer;
    observer.Observe(flag);
    EXPECT_TRUE(observer.TrySetObservedValue(true));
    bool value = false;
    EXPECT_TRUE(observer.TryGetObservedValue(value));
    EXPECT_TRUE(value);
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    observer.Dispose();
    // Disposing the observer removes only its own handler; the one left is the lambda.
    EXPECT_EQ(flag->OnChange().Count(), 1u);
}

using ObserverBehaviourTest = engine::test::EngineTest;

TEST_F(ObserverBehaviourTest, WritingThroughTheObserverReachesItsOwnHandler) {
    auto a = std::make_shared<OInt>(0);
    auto* observer = engine::SceneObject::Create("Observer")->AddComponent<IntObserverBehaviour>();
    observer->Observe(a);
    // The write goes to the observable, which then notifies this same observer with {3, 0}.
    EXPECT_TRUE(observer->TrySetObservedValue(3));
    EXPECT_EQ(observer->seen, (Seen{{3, 0}}));
}

TEST_F(ObserverBehaviourTest, DestroyingTheObjectKeepsTheHandlersUntilTheComponentIsGone) {
    auto a = std::make_shared<OInt>(0);
    engine::SceneObject* object = engine::SceneObject::Create("Observer");
    auto* observer = object->AddComponent<IntObserverBehaviour>();
    observer->Observe(a);
    // Destroy only marks the object; the component stays attached until the step below completes
    // the destruction.
    engine::Object::Destroy(object);
    // Still in this frame: the destroyed component is attached and told of changes.
    a->SetValue(1);
    EXPECT_EQ(observer->seen, (Seen{{1, 0}}));
    driver.Step();
    EXPECT_EQ(a->OnChange().Count(), 0u);
    // Nobody is attached any more, so this must not reach the destroyed component.
    a->SetValue(2);
}

} // namespace QUARNIS_FILE_SCOPE
