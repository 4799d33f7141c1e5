// Callbacks that change the world while it is being torn down: each must leave no dangling entry
// in the frame lists or the routine scheduler (the sanitizer build catches any that do).
#include "tests/engine/EngineTest.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class DestructionHazards : public EngineTest {};

class Counter : public ScriptBehaviour {
public:
    int updates = 0;
    int resumed = 0;

protected:
    void Update() override { ++updates; }
};

// Does not end by itself, so an empty scheduler means that the routine was refused or stopped and
// not that it ran out. It holds the counter by reference: resumed after the counter's destruction,
// it would write to freed memory.
Routine CountForever(Counter& counter) {
    for (;;) {
        co_await NextFrame{};
        ++counter.resumed;
    }
}

TEST_F(DestructionHazards, AComponentAddedFromOnDestroyOfADyingObjectGoesWithIt) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    Ref<Counter> fromDisable, fromDestroy;
    // Both hooks add a component to an object that is already on its way out, one while it is
    // being disabled and one while it is being destroyed.
    a->onDisable = [object, &fromDisable] { fromDisable = object->AddComponent<Counter>(); };
    a->onDestroy = [object, &fromDestroy] { fromDestroy = object->AddComponent<Counter>(); };
    driver.Step();
    Object::DestroyImmediate(object);
    driver.Run(3);
    // Shows that AddComponent() did return a component, so the dead Ref on the next line means
    // that it was destroyed and not that it was never made.
    EXPECT_FALSE(fromDisable.IsNull());
    EXPECT_FALSE(fromDisable.IsAlive());
    EXPECT_FALSE(fromDestroy.IsAlive());
    EXPECT_EQ(World::SceneObjectCount(), 0u);
}

TEST_F(DestructionHazards, ARoutineStartedFromOnDestroyDoesNotRun) {
    LogCapture capture;
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    Counter* counter = object->AddComponent<Counter>();
    // The counter was added after the recorder, so it still exists when the recorder's OnDestroy
    // runs and the captured pointer is good.
    a->onDestroy = [counter] { counter->StartRoutine(CountForever(*counter)); };
    driver.Step();
    Object::Destroy(object);
    driver.Run(3);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    // The refusal must be logged; an empty scheduler alone would not tell the caller why nothing
    // runs.
    EXPECT_TRUE(capture.Contains("is being destroyed"));
}

TEST_F(DestructionHazards, ARoutineStartedFromAnotherComponentsOnDisableDuringDestroyDoesNotRun) {
    LogCapture capture;
    SceneObject* object = SceneObject::Create("o");
    Counter* counter = object->AddComponent<Counter>();
    Recorder* b = AddRecorder(object, "B"); // disabled after the counter
    // The counter has been through its own disabling by now. Stopping routines only at that moment
    // would miss this one, which would stay in the scheduler with a reference to a destroyed
    // counter.
    b->onDisable = [counter] { counter->StartRoutine(CountForever(*counter)); };
    driver.Step();
    Object::DestroyImmediate(object);
    driver.Run(3);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(DestructionHazards, ARoutineStartedFromOnDestroyOfADestroyedComponentDoesNotRun) {
    LogCapture capture;
    SceneObject* object = SceneObject::Create("o");
    Counter* counter = object->AddComponent<Counter>();
    Recorder* a = AddRecorder(object, "A");
    // The component alone goes; the routine is asked for on itself.
    struct Self : ScriptBehaviour {
        int resumed = 0;
        void OnDestroy() override {
            // The lambda captures nothing and takes the component as a parameter. A coroutine
            // keeps its parameters in its own frame, while captures belong to the lambda object,
            // here a temporary that is gone after this statement.
            Routine r = [](Self& self) -> Routine {
                for (;;) {
                    co_await NextFrame{};
                    ++self.resumed;
                }
            }(*this);
            StartRoutine(std::move(r));
        }
    };
    Self* self = object->AddComponent<Self>();
    driver.Step();
    // Only the component is destroyed and its object stays active, so the refusal must come from
    // the state of the component itself.
    Object::Destroy(self);
    driver.Run(3);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    (void)counter;
    (void)a;
}

TEST_F(DestructionHazards, DestroyingItselfFromItsOwnOnDisable) {
    SceneObject* object = SceneObject::Create("o");
    SceneObject* child = SceneObject::Create("c");
    child->GetTransform()->SetParent(object->GetTransform());
    Recorder* a = AddRecorder(child, "A");
    AddRecorder(child, "B");
    // Destroys the object in the middle of the walk that disables its components: B is gone before
    // its turn, and the walk must not touch it.
    a->onDisable = [child] { Object::DestroyImmediate(child); };
    driver.Step();
    object->SetActive(false);
    driver.Run(2);
    EXPECT_EQ(object->GetTransform()->ChildCount(), 0u);
    // The one object left is the parent, inactive but not destroyed.
    EXPECT_EQ(World::SceneObjectCount(), 1u);
}

TEST_F(DestructionHazards, ParentAndChildDestroyedInOneFrame) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c");
    child->GetTransform()->SetParent(parent->GetTransform());
    AddRecorder(parent, "P");
    AddRecorder(child, "C");
    driver.Step();
    log.clear();
    Object::Destroy(child);
    Object::Destroy(parent);
    // The child is now due in three ways: asked for twice, and as part of the parent's subtree. It
    // must still get one OnDestroy. C comes before P because it was asked for first; destroying
    // the parent alone goes from parent to child.
    Object::Destroy(child);
    driver.Step();
    EXPECT_EQ(Only("OnDestroy:"), (EventLog{"OnDestroy:C", "OnDestroy:P"}));
    EXPECT_EQ(World::SceneObjectCount(), 0u);
}

TEST_F(DestructionHazards, DeactivatedDuringStartGetsNoUpdate) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    AddRecorder(object, "B");
    // A's Start switches the object off before B's turn, so B gets no Start in this frame and
    // neither of them gets an Update.
    a->onStart = [object] { object->SetActive(false); };
    driver.Run(2);
    EXPECT_EQ(Only("Update:"), EventLog{});
    EXPECT_EQ(Only("Start:"), (EventLog{"Start:A"}));
}

TEST_F(DestructionHazards, AComponentAddedFromAwakeWakesToo) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = nullptr;
    {
        // The batch puts Awake off until the scope ends, which leaves time to set onAwake. Without
        // it A would have woken inside AddRecorder(), before the hook was there.
        ConstructionBatch batch;
        a = AddRecorder(object, "A");
        // X is added while the batch is waking its components, so the list being walked may grow.
        a->onAwake = [this, object] { AddRecorder(object, "X"); };
    }
    driver.Step();
    EXPECT_EQ(Only("Start:"), (EventLog{"Start:A", "Start:X"}));
}

TEST_F(DestructionHazards, QuitWhileARoutineWaits) {
    SceneObject* object = SceneObject::Create("o");
    Counter* counter = object->AddComponent<Counter>();
    counter->StartRoutine(CountForever(*counter));
    // Brings the routine to a wait for the next frame, so that Quit() finds it suspended and has
    // to drop it without resuming it.
    driver.Step();
    driver.Quit();
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
