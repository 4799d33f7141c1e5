/*
 * Checks which callbacks a behaviour gets and in what order, from its construction to the quit.
 * Recorders write their callbacks to the fixture's log, and the tests compare the whole log or,
 * through Only(), the entries of one kind. A component wakes and is enabled as soon as it is
 * added, unless a ConstructionBatch or an inactive object puts that off; Start and the frame
 * callbacks come with driver.Step(). Hooks such as onUpdate change the world in the middle of a
 * walk, and log.clear() leaves out the preparation.
 */
#include "tests/engine/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <stdexcept>
#include <string>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class Lifecycle : public EngineTest {};

// Wakes before everything else of its scene, as the global game object must.
class EarlyRecorder : public Recorder {
public:
    // Lower numbers go first, so this comes before a plain Recorder.
    static constexpr int kExecutionOrder = -1000;
    using Recorder::Recorder;
};

TEST_F(Lifecycle, WholeFrameInOrder) {
    Recorder* a = nullptr;
    Recorder* b = nullptr;
    {
        // Waking waits until the scope ends. That is why the log has the five constructors first,
        // then the Awakes, then the OnEnables, and why the hierarchy and the hooks are complete
        // before any callback.
        ConstructionBatch batch;
        SceneObject* root = SceneObject::Create("root");
        SceneObject* child = SceneObject::Create("child");
        child->GetTransform()->SetParent(root->GetTransform());
        a = AddRecorder(root, "A");
        b = AddRecorder(root, "B");
        Recorder* c = AddRecorder(child, "C");
        // Switched off before it wakes, G still gets Awake and at the end OnDestroy, but no
        // OnEnable, no frame callbacks and no OnDisable.
        AddRecorder(child, "G")->SetEnabled(false);
        // Added last but called first, because of its order of -1000. The teardown goes by the
        // order of adding instead, so there E comes after C and G.
        child->AddComponent<EarlyRecorder>("E", log);
        b->onUpdate = [this, b, c] {
            b->onUpdate = nullptr;
            // Only asks for the destruction. C still gets the LateUpdate of this frame, and its
            // OnDisable comes after the routine that waits for the end of the frame.
            Object::Destroy(c->GetSceneObject());
            Routine eof = [](EventLog& events) -> Routine {
                co_await EndOfFrame{};
                events.push_back("EndOfFrame:B");
            }(log);
            b->StartRoutine(std::move(eof));
        };
    }
    driver.Step();
    driver.Step();
    const EventLog expected{
        "ctor:A",
        "ctor:B",
        "ctor:C",
        "ctor:G",
        "ctor:E",
        "Awake:E",
        "Awake:A",
        "Awake:B",
        "Awake:C",
        "Awake:G",
        "OnEnable:E",
        "OnEnable:A",
        "OnEnable:B",
        "OnEnable:C",
        // frame 1
        "Start:E",
        "Start:A",
        "Start:B",
        "Start:C",
        "FixedUpdate:E",
        "FixedUpdate:A",
        "FixedUpdate:B",
        "FixedUpdate:C",
        "Update:E",
        "Update:A",
        "Update:B",
        "Update:C",
        "LateUpdate:E",
        "LateUpdate:A",
        "LateUpdate:B",
        "LateUpdate:C",
        "EndOfFrame:B",
        "OnDisable:C",
        "OnDisable:E",
        "OnDestroy:C",
        "OnDestroy:G",
        "OnDestroy:E",
        // frame 2: only the root's components are left
        "FixedUpdate:A",
        "FixedUpdate:B",
        "Update:A",
        "Update:B",
        "LateUpdate:A",
        "LateUpdate:B",
    };
    EXPECT_EQ(log, expected);
    (void)a;
}

TEST_F(Lifecycle, ComponentOnInactiveObjectWakesAtFirstActivation) {
    SceneObject* parent = SceneObject::Create("parent");
    // Holds back the whole subtree: the child itself is not switched off, yet its component does
    // not wake either.
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    AddRecorder(parent, "P");
    Recorder* c = AddRecorder(child, "C");
    driver.Run(2);
    EXPECT_EQ(log, (EventLog{"ctor:P", "ctor:C"}));
    EXPECT_FALSE(c->IsActiveAndEnabled());

    parent->SetActive(true);
    EXPECT_EQ(log, (EventLog{"ctor:P", "ctor:C", "Awake:P", "Awake:C", "OnEnable:P", "OnEnable:C"}));
    log.clear();
    // Off and on again with no frame between: both callbacks come at once and Awake is not
    // repeated. Start comes only in the step below, as no frame has run since the components first
    // woke.
    parent->SetActive(false);
    parent->SetActive(true);
    driver.Step();
    EXPECT_EQ(log,
              (EventLog{"OnDisable:P", "OnDisable:C", "OnEnable:P", "OnEnable:C", "Start:P", "Start:C", "FixedUpdate:P",
                        "FixedUpdate:C", "Update:P", "Update:C", "LateUpdate:P", "LateUpdate:C"}));
}

TEST_F(Lifecycle, AddedAtRunTimeWakesAndEnablesAtOnce) {
    SceneObject* object = SceneObject::Create("o");
    AddRecorder(object, "A");
    // No batch is open and no frame has run, so AddComponent() has done all three before it
    // returned.
    EXPECT_EQ(log, (EventLog{"ctor:A", "Awake:A", "OnEnable:A"}));
}

// Classes that define some of the frame callbacks, by themselves, through a base, or with an
// interface beside the behaviour; each gets exactly what it defines, in list order.
class LateOnly : public ScriptBehaviour {
public:
    explicit LateOnly(EventLog& log) : _log(log) {}

protected:
    void LateUpdate() override { _log.push_back("LateUpdate:" + GetSceneObject()->Name()); }
    EventLog& _log;
};
// Defines Update itself and has LateUpdate only through its base, so it must be found for both
// walks.
class LateAndUpdate : public LateOnly {
public:
    using LateOnly::LateOnly;

protected:
    void Update() override { _log.push_back("Update:" + GetSceneObject()->Name()); }
};
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Heard() {}
};
// With Listener as the first base, the ScriptBehaviour part usually does not start at the address
// of the whole object. Whatever finds the callbacks must not take the two addresses for the same.
class FixedWithListener : public Listener, public ScriptBehaviour {
public:
    explicit FixedWithListener(EventLog& log) : _log(log) {}

protected:
    void FixedUpdate() override { _log.push_back("FixedUpdate:" + GetSceneObject()->Name()); }
    EventLog& _log;
};
class NoFrameCallbacks : public ScriptBehaviour {};

TEST_F(Lifecycle, EachBehaviourGetsTheFrameCallbacksItsClassDefines) {
    SceneObject::Create("late")->AddComponent<LateOnly>(log);
    SceneObject::Create("both")->AddComponent<LateAndUpdate>(log);
    SceneObject::Create("fixed")->AddComponent<FixedWithListener>(log);
    SceneObject::Create("none")->AddComponent<NoFrameCallbacks>();
    driver.Step();
    EXPECT_EQ(log, (EventLog{"FixedUpdate:fixed", "Update:both", "LateUpdate:late", "LateUpdate:both"}));
    // This is the engine's Lifecycle and not the fixture of the same name. The behaviour without
    // frame callbacks counts as enabled too, though no walk calls it.
    EXPECT_EQ(detail::Lifecycle::EnabledScripts().Count(), 4u);
}

// A batch of more components than the short sort takes wakes them in execution order too, and in
// creation order within one order.
TEST_F(Lifecycle, ALargeBatchWakesInExecutionOrder) {
    {
        ConstructionBatch batch;
        // Created before the early ones, so that waking in order of creation would give the wrong
        // result.
        for (int i = 0; i < 20; ++i) AddRecorder(SceneObject::Create("a"), "A" + std::to_string(i));
        for (int i = 0; i < 20; ++i)
            SceneObject::Create("e")->AddComponent<EarlyRecorder>("E" + std::to_string(i), log);
    }
    EventLog awake;
    // A search from the end that is limited to position 0, which makes it a test for the prefix.
    for (const std::string& entry : log)
        if (entry.rfind("Awake:", 0) == 0) awake.push_back(entry);
    ASSERT_EQ(awake.size(), 40u);
    // For i = 3 the entries are awake[3] = E3 and awake[23] = A3: the early ones fill places 0 to
    // 19, the others 20 to 39, and rising numbers in each half show that equal orders keep their
    // order of creation.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(awake[static_cast<std::size_t>(i)], "Awake:E" + std::to_string(i));
        EXPECT_EQ(awake[static_cast<std::size_t>(20 + i)], "Awake:A" + std::to_string(i));
    }
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoCallbacksButStaysAwake) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    // Switched off before its first frame, so Start is not lost but waits for the first frame in
    // which the behaviour is enabled.
    a->SetEnabled(false);
    driver.Step();
    a->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(log, (EventLog{"ctor:A", "Awake:A", "OnEnable:A", "OnDisable:A", "OnEnable:A", "Start:A", "FixedUpdate:A",
                             "Update:A", "LateUpdate:A"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    Ref<Recorder> ref = a;
    Ref<SceneObject> objectRef = object;
    driver.Step();
    log.clear();
    // Asked for before the step, yet A gets all the callbacks of that frame; OnDisable and
    // OnDestroy follow at its end.
    Object::Destroy(a);
    EXPECT_TRUE(ref.IsAlive());
    driver.Step();
    EXPECT_EQ(log, (EventLog{"FixedUpdate:A", "Update:A", "LateUpdate:A", "OnDisable:A", "OnDestroy:A"}));
    // A Ref to a destroyed object gives a null pointer and compares equal to null but keeps its
    // handle, so IsNull() can tell a destroyed object from a Ref that was never set.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(ref.IsNull()); // the plain null test still sees a handle
    EXPECT_TRUE(objectRef.IsAlive());
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(Lifecycle, DestroyImmediateActsAtOnceOnTheWholeSubtree) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform()->SetParent(root->GetTransform());
    AddRecorder(root, "R");
    AddRecorder(child, "C");
    Ref<SceneObject> childRef = child;
    log.clear();
    Object::DestroyImmediate(root);
    // The whole subtree is disabled before the first OnDestroy, so no component is destroyed while
    // another is still enabled.
    EXPECT_EQ(log, (EventLog{"OnDisable:R", "OnDisable:C", "OnDestroy:R", "OnDestroy:C"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(World::SceneObjectCount(), 0u);
}

TEST_F(Lifecycle, ExecutionOrderSetForATypeWins) {
    // Takes the place of the -1000 in the class: with 50, E runs after A and B although it was
    // added between them.
    ExecutionOrder::Set<EarlyRecorder>(50);
    SceneObject* object = SceneObject::Create("o");
    AddRecorder(object, "A");
    object->AddComponent<EarlyRecorder>("E", log);
    AddRecorder(object, "B");
    driver.Step();
    // The order belongs to the type and not to this world, so it is put back for the other tests
    // that use the class.
    ExecutionOrder::Set<EarlyRecorder>(-1000);
    EXPECT_EQ(Only("Update:"), (EventLog{"Update:A", "Update:B", "Update:E"}));
}

// The list rule: added during a pass -> not in that pass; removed before its turn -> not called.
TEST_F(Lifecycle, ChangesDuringUpdateFollowTheListRule) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    Recorder* b = AddRecorder(object, "B");
    Recorder* c = AddRecorder(object, "C");
    Recorder* d = AddRecorder(object, "D");
    driver.Step();
    log.clear();
    // Runs as the first of A, B, C, D. B and C are taken out before their turn, and X is added
    // behind D.
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        b->SetEnabled(false);
        Object::DestroyImmediate(c);
        Recorder* x = AddRecorder(object, "X");
        (void)x;
    };
    driver.Step();
    driver.Step();
    // The first frame gives A, D. X has to wait, then gets its Start and its first Update in the
    // second frame, which gives A, D, X.
    EXPECT_EQ(Only("Update:"), (EventLog{"Update:A", "Update:D", "Update:A", "Update:D", "Update:X"}));
    EXPECT_EQ(Only("Start:"), (EventLog{"Start:X"}));
    (void)d;
}

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    AddRecorder(object, "B");
    // Throws in every frame. A failure does not switch the behaviour off, so two steps log it
    // twice, and A still gets its LateUpdate in both.
    a->onUpdate = [] { throw std::runtime_error("update failed"); };
    driver.Step();
    driver.Step();
    EXPECT_EQ(capture.Count("update failed"), 2u);
    EXPECT_EQ(Only("Update:"), (EventLog{"Update:A", "Update:B", "Update:A", "Update:B"}));
    EXPECT_EQ(Only("LateUpdate:"), (EventLog{"LateUpdate:A", "LateUpdate:B", "LateUpdate:A", "LateUpdate:B"}));
    // The entry names the behaviour that failed, so the message can be traced to its component.
    EXPECT_EQ(capture.Entries().front().context, a);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryComponentThenTheWorldGoes) {
    SceneObject* object = SceneObject::Create("o");
    AddRecorder(object, "A");
    Recorder* b = AddRecorder(object, "B");
    // Pause and quit reach disabled behaviours as well. In the teardown B gets OnDestroy but no
    // OnDisable, since it was already disabled.
    b->SetEnabled(false);
    log.clear();
    driver.Pause();
    driver.Resume();
    driver.Quit();
    // A step after the quit must add nothing to the log.
    driver.Step();
    EXPECT_EQ(log, (EventLog{"Pause(true):A", "Pause(true):B", "Pause(false):A", "Pause(false):B", "Quit:A", "Quit:B",
                             "OnDisable:A", "OnDestroy:A", "OnDestroy:B"}));
    EXPECT_EQ(World::SceneObjectCount(), 0u);
}

TEST_F(Lifecycle, ParentChangeReachesTheMovedSubtree) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    c->GetTransform()->SetParent(b->GetTransform());
    AddRecorder(b, "B");
    AddRecorder(c, "C");
    AddRecorder(a, "A");
    log.clear();
    // Only b is moved. C hears of it because its object lies below b; A sits on the new parent and
    // hears nothing.
    b->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(log, (EventLog{"ParentChanged:B", "ParentChanged:C"}));
}

TEST_F(Lifecycle, MovingUnderAnInactiveParentDisables) {
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    SceneObject* o = SceneObject::Create("o");
    AddRecorder(o, "A");
    log.clear();
    o->GetTransform()->SetParent(inactive->GetTransform());
    EXPECT_FALSE(o->ActiveInHierarchy());
    // The move alone disables A, although nobody called SetActive() on its object, and OnDisable
    // comes before the news of the new parent.
    EXPECT_EQ(log, (EventLog{"OnDisable:A", "ParentChanged:A"}));
}

TEST_F(Lifecycle, ConstructorSeesItsObject) {
    struct Probe : ScriptBehaviour {
        std::string seen;
        // GetSceneObject() must already work inside the constructor, so AddComponent() has to make
        // the object known before construction starts; setting it afterwards would be too late.
        Probe() : seen(GetSceneObject()->Name()) {}
    };
    SceneObject* o = SceneObject::Create("holder");
    EXPECT_EQ(o->AddComponent<Probe>()->seen, "holder");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

TEST_F(Lifecycle, AQuitAskedForDuringAFrameTearsDownAfterIt) {
    Recorder* a = AddRecorder(SceneObject::Create("o"), "A");
    // Only leaves a request. The frame still goes on to LateUpdate and the teardown follows, after
    // which the remaining steps of the five log nothing.
    a->onUpdate = [] { Application::Quit(); };
    log.clear();
    driver.Run(5);
    EXPECT_TRUE(driver.HasQuit());
    EXPECT_EQ(log, (EventLog{"Start:A", "FixedUpdate:A", "Update:A", "LateUpdate:A", "Quit:A", "OnDisable:A",
                             "OnDestroy:A"}));
    // The request is kept in the static state of Application and not in the driver, so it is
    // withdrawn here.
    Application::ClearQuitRequest();
}

// What an Update changes reaches the frame's later walks: a behaviour switched off there gets no
// LateUpdate, and one switched off and on again misses only the rest of the Update walk.
TEST_F(Lifecycle, ChangesDuringUpdateReachTheFramesLaterWalks) {
    SceneObject* object = SceneObject::Create("o");
    Recorder* a = AddRecorder(object, "A");
    Recorder* b = AddRecorder(object, "B");
    Recorder* c = AddRecorder(object, "C");
    driver.Step();
    log.clear();
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        b->SetEnabled(false);
        // Off and on again makes c count as newly added: it misses the Update walk under way but
        // is in the list again for LateUpdate. B stays off and is missing from both.
        c->SetEnabled(false);
        c->SetEnabled(true);
    };
    driver.Step();
    EXPECT_EQ(Only("Update:"), (EventLog{"Update:A"}));
    EXPECT_EQ(Only("LateUpdate:"), (EventLog{"LateUpdate:A", "LateUpdate:C"}));
    log.clear();
    driver.Step();
    EXPECT_EQ(Only("FixedUpdate:"), (EventLog{"FixedUpdate:A", "FixedUpdate:C"}));
    EXPECT_EQ(Only("Update:"), (EventLog{"Update:A", "Update:C"}));
    EXPECT_EQ(Only("LateUpdate:"), (EventLog{"LateUpdate:A", "LateUpdate:C"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
