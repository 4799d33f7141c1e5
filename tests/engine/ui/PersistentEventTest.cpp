/*
 * Checks events whose listeners come from data, by target and method name, or from code, as
 * delegates. Invoke runs the data listeners first and then the run-time ones, whatever order they
 * were added in. Template tests load assets and check that copied listeners point into the copy;
 * the other tests build events by hand. Counters and listeners write into one shared log, so its
 * contents give the order of the calls.
 */
#include "engine/ui/PersistentEvent.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/PersistentEventOf.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/engine/ui/UiTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The helpers make listener and counter objects that report under their scene object's name.
class PersistentEventTest : public UiTest {
protected:
    // Writes "<tag>" into the log when called; a target with identity and liveness.
    class Listener : public ScriptBehaviour {
    public:
        void Hear() { log->push_back(GetSceneObject()->Name()); }
        void HearValue(float value) { log->push_back(GetSceneObject()->Name() + "=" + std::to_string(value)); }
        // Must be set before the first call, as Hear and HearValue use it unchecked; NewListener
        // does so.
        std::vector<std::string>* log = nullptr;
    };

    Listener* NewListener(const std::string& name) {
        auto* listener = SceneObject::Create(name)->AddComponent<Listener>();
        listener->log = &log;
        return listener;
    }
    Counter* NewCounter(const std::string& name) {
        auto* counter = SceneObject::Create(name)->AddComponent<Counter>();
        counter->log = &log;
        return counter;
    }
};

TEST_F(PersistentEventTest, ACopysButtonCallsTheCopysCounterNeverTheTemplates) {
    auto original = Resources::Load<Template>("ui/CounterButton");
    // Child 0 holds the counter and child 1 the button, in the template and in each copy alike.
    auto* templateCounter =
        original->Prototype()->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Counter>();
    auto* canvas = NewCanvas("Canvas");
    SceneObject* copy = Instantiate(original, canvas->GetTransform());
    // Copy and button are stretched so that the button has an area for the press at its centre to
    // hit.
    Stretch(copy);
    Stretch(copy->GetTransform()->GetChild(1)->GetSceneObject());
    auto* counter = copy->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Counter>();
    auto* button = copy->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<Button>();
    ASSERT_TRUE(counter && button);
    EXPECT_EQ(button->OnClick().GetPersistentEventCount(), 2u);
    // The target was remapped to the counter inside this copy; the template's own counter stays at
    // 0 below.
    EXPECT_EQ(button->OnClick().GetPersistentTarget(0), counter);
    EXPECT_EQ(button->OnClick().GetPersistentMethodName(0), "Add");
    // The second listener names no target: it is kept (for its summary) and does nothing.
    EXPECT_EQ(button->OnClick().GetPersistentTarget(1), nullptr);
    EXPECT_EQ(button->OnClick().GetPersistentMethodName(1), "Close");
    // References to graphics are remapped in the same way as listener targets.
    EXPECT_EQ(button->TargetGraphic(), button->GetSceneObject()->GetComponent<Image>());

    // Goes through real pointer input, while the second copy below has no canvas and is invoked
    // directly.
    PressAtCentre(driver, *button->GetSceneObject());
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(templateCounter->count, 0);

    // A second copy calls its own counter too.
    SceneObject* second = Instantiate(original);
    second->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(second->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Counter>()->count, 1);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(PersistentEventTest, AMethodTheTargetHasNotRegisteredFailsTheLoadNamingTheField) {
    // Taken before the load, to show that a failed Instantiate leaves no half-built objects
    // behind.
    const std::size_t before = World::SceneObjectCount();
    try {
        Instantiate(Resources::Load<Template>("ui/UnknownMethod"));
        FAIL() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_THAT(e.File(), HasSubstr("ui/UnknownMethod.json"));
        EXPECT_EQ(e.ObjectPath(), "Root");
        // The path runs from component to event to list entry; index 1 is the second call, so the
        // first one was accepted.
        EXPECT_EQ(e.Field(), "Toggle.onValueChanged.persistentCalls[1].method");
        EXPECT_THAT(e.what(), HasSubstr("'Reset' is not a method that data may call on Counter"));
    }
    EXPECT_EQ(World::SceneObjectCount(), before);

    // The same from code.
    PersistentEvent event;
    // From code there is no asset to name, so the error is a plain invalid_argument, and the
    // rejected listener must not stay in the list.
    EXPECT_THROW(event.AddPersistentListener(NewCounter("C"), "Reset"), std::invalid_argument);
    EXPECT_EQ(event.GetPersistentEventCount(), 0u);
}

TEST_F(PersistentEventTest, DataListenersRunFirstInDataOrderThenRunTimeListenersByTheCallbackListRules) {
    Counter* first = NewCounter("First");
    Counter* second = NewCounter("Second");
    Listener* a = NewListener("a");
    Listener* b = NewListener("b");
    PersistentEvent event;
    // Kept in a variable so that the very same delegate can be added twice.
    const auto hearA = PersistentEvent::Listener::Bind(a, &Listener::Hear);
    event.AddListener(hearA);
    // Data and run-time listeners are added in turn on purpose, so the order below cannot come
    // from the order of adding.
    event.AddPersistentListener(second, "Add");
    event.AddListener(PersistentEvent::Listener::Bind(b, &Listener::Hear));
    event.AddPersistentListener(first, "Add");
    event.AddListener(hearA); // a duplicate runs twice

    event.Invoke();
    EXPECT_THAT(log, ElementsAre("Second.Add", "First.Add", "a", "b", "a"));

    // Removal goes by identity: a newly bound delegate of the same method and target removes the last one.
    log.clear();
    event.RemoveListener(PersistentEvent::Listener::Bind(a, &Listener::Hear));
    event.Invoke();
    // Only the last "a" went; the one ahead of "b" stays.
    EXPECT_THAT(log, ElementsAre("Second.Add", "First.Add", "a", "b"));

    // Listeners whose targets are gone are skipped, data and run-time alike.
    log.clear();
    // Destroys one data target and one run-time target. Nobody unregisters them, so Invoke itself
    // has to notice.
    Object::DestroyImmediate(first->GetSceneObject());
    Object::DestroyImmediate(a->GetSceneObject());
    event.Invoke();
    EXPECT_THAT(log, ElementsAre("Second.Add", "b"));
    // The entry of the destroyed counter keeps index 1 and reports a null target.
    EXPECT_EQ(event.GetPersistentTarget(1), nullptr);

    // RemoveAllListeners leaves the data's listeners.
    log.clear();
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_THAT(log, ElementsAre("Second.Add"));
}

TEST_F(PersistentEventTest, AnEventWithAnArgumentHandsItToTheRunTimeListenersOnly) {
    Counter* counter = NewCounter("Counter");
    Listener* listener = NewListener("l");
    PersistentEventOf<float> event;
    // Add is called without the event's value, as its log entry shows.
    event.AddPersistentListener(counter, "Add");
    event.AddListener(PersistentEventOf<float>::Listener::Bind(listener, &Listener::HearValue));
    event.Invoke(0.5f);
    // std::to_string writes a float with six decimals.
    EXPECT_THAT(log, ElementsAre("Counter.Add", "l=0.500000"));
}

TEST_F(PersistentEventTest, AListenerThatThrowsEndsTheInvocationAndReachesTheCaller) {
    Counter* counter = NewCounter("Counter");
    PersistentEvent event;
    event.AddListener(PersistentEvent::Listener::FromLambda([] { throw std::runtime_error("boom"); }));
    event.AddListener(PersistentEvent::Listener::FromLambda([this] { log.push_back("after"); }));
    // Added last but run first, so its entry is in the log before the throw. The lambda behind the
    // throwing one never runs.
    event.AddPersistentListener(counter, "Add");
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_THAT(log, ElementsAre("Counter.Add"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
