/*
 * Pins down how engine objects are identified, found, moved between scenes and destroyed, using
 * small script components attached to scene objects. The tests run in an engine world with the
 * `scene` and `driver` of the shared fixture; objects start in that scene, and stepping the driver
 * runs the work that waits for a frame, such as deferred destruction. Several tests call
 * World::Reset halfway, so that handles taken before it can be checked against the world that
 * follows. Refusals show up either as an exception or as one captured log entry, and the tests
 * tell the two apart.
 */
#include "tests/engine/EngineTest.h"

#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ObjectDeaths.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <thread>
#include <unordered_set>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class Objects : public EngineTest {};

// Unrelated to the engine's base classes on purpose: finding a component by this type has to go
// from the component to a base that no engine type knows.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct Greeter : ScriptBehaviour, IGreeter {
    std::string Greet() const override { return "hi"; }
};
struct Plain : ScriptBehaviour {};

TEST_F(Objects, RefsReadEmptyOnceTheTargetIsDestroyedAndStayStaleAfterReset) {
    SceneObject* o = SceneObject::Create("o");
    Plain* p = o->AddComponent<Plain>();
    Ref<Plain> ref = p;
    Ref<Component> asComponent = ref;
    Ref<SceneObject> objectRef = o;
    EXPECT_TRUE(ref == asComponent);
    EXPECT_TRUE(ref == p);
    // Refs to one object compare equal across target types, so their hashes must agree too, or a
    // hashed lookup would miss a ref converted to a base type.
    EXPECT_EQ(std::hash<Ref<Plain>>{}(ref), std::hash<Ref<Component>>{}(asComponent));
    EXPECT_TRUE(Ref<Plain>().IsNull());
    EXPECT_TRUE(Ref<Plain>() == nullptr);

    Object::DestroyImmediate(o);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(objectRef.Get(), nullptr);
    // Get() gives null for a dead target as well as for a ref that was never set; IsNull() is true
    // just for the latter, so the two can be told apart.
    EXPECT_FALSE(ref.IsNull());
    EXPECT_THROW((void)ref->Enabled(), std::logic_error);

    SceneObject* again = SceneObject::Create("again"); // likely takes the freed slot
    Ref<SceneObject> before = again;
    // The reset must not let old handles come back to life: `before` has to read dead even if
    // "after" lands in the slot that "again" held.
    World::Reset();
    SceneObject::Create("after");
    EXPECT_FALSE(before.IsAlive());
    EXPECT_FALSE(objectRef.IsAlive());
}

TEST_F(Objects, InstanceIdsAreNegativeAndDistinct) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    EXPECT_LT(a->GetInstanceID(), 0);
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), a->GetTransform()->GetInstanceID());
}

TEST_F(Objects, LookUpsByConcreteOrInterfaceTypeInHierarchyOrder) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* inactive = SceneObject::Create("inactive");
    SceneObject* deep = SceneObject::Create("deep");
    inactive->GetTransform()->SetParent(root->GetTransform());
    deep->GetTransform()->SetParent(inactive->GetTransform());
    // Switches off `deep` as well, through its parent, though its own flag is untouched. Searches
    // that skip inactive objects therefore find the greeter on the root alone.
    inactive->SetActive(false);
    Greeter* onRoot = root->AddComponent<Greeter>();
    Greeter* onDeep = deep->AddComponent<Greeter>();

    EXPECT_EQ(root->GetComponent<IGreeter>(), onRoot);
    EXPECT_EQ(root->GetComponent<Transform>(), root->GetTransform());
    EXPECT_EQ(root->GetComponentAt(0), root->GetTransform());
    EXPECT_EQ(root->GetComponent<Plain>(), nullptr);
    Plain* plain = nullptr;
    EXPECT_FALSE(root->TryGetComponent(plain));
    EXPECT_EQ(root->GetComponentsInChildren<IGreeter>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<IGreeter>(true), (std::vector<IGreeter*>{onRoot, onDeep}));
    EXPECT_EQ(deep->GetComponentInParent<Greeter>(), onRoot); // inactive objects are passed over
    EXPECT_EQ(deep->GetComponentInParent<Greeter>(true), onDeep);
    // Parent searches start at the object itself and climb, so the nearest comes first, the
    // reverse of the order from the root down.
    EXPECT_EQ(deep->GetComponentsInParent<Greeter>(true), (std::vector<Greeter*>{onDeep, onRoot}));
    // The list-filling forms replace what the list held; they never append to it.
    std::vector<Greeter*> filled{onRoot, onRoot, onRoot};
    deep->GetComponentsInParent(false, filled);
    EXPECT_EQ(filled, (std::vector<Greeter*>{onRoot}));
    // Two stale entries would make four if the call appended; exactly two, in hierarchy order,
    // must remain.
    filled = {onDeep, onDeep};
    root->GetComponentsInChildren(true, filled);
    EXPECT_EQ(filled, (std::vector<Greeter*>{onRoot, onDeep}));
    Plain* added = root->GetOrAddComponent<Plain>();
    EXPECT_EQ(root->GetOrAddComponent<Plain>(), added);
    // Asking a component searches the object it sits on, so the greeter finds its sibling.
    EXPECT_EQ(onRoot->GetComponent<Plain>(), added);
}

TEST_F(Objects, FindObjectsOfTypeCoversLoadedScenesAndKeptObjects) {
    SceneObject* a = SceneObject::Create("a");
    Scene other = Scenes::CreateScene("Other");
    SceneObject* b = SceneObject::Create("b");
    Scenes::MoveObjectToScene(b, other);
    SceneObject* kept = SceneObject::Create("kept");
    Scenes::DontDestroyOnLoad(kept);
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    Plain* pa = a->AddComponent<Plain>();
    Plain* pb = b->AddComponent<Plain>();
    Plain* pk = kept->AddComponent<Plain>();
    Plain* ph = hidden->AddComponent<Plain>();

    EXPECT_EQ(SceneObject::FindObjectsOfType<Plain>(), (std::vector<Plain*>{pa, pb, pk}));
    // Results go scene by scene, with kept objects last. `ph` was added last of the four yet comes
    // second, because its object is in the first scene.
    EXPECT_EQ(SceneObject::FindObjectsOfType<Plain>(true), (std::vector<Plain*>{pa, ph, pb, pk}));
    EXPECT_TRUE(kept->IsKeptAcrossLoads());
    EXPECT_EQ(b->GetScene(), other);
    EXPECT_EQ(Scenes::SceneCount(), 2u);
    EXPECT_EQ(Scenes::ActiveScene(), scene);

    // Takes `b` and its component along, while the kept object belongs to neither scene and
    // survives.
    Scenes::UnloadNow(other);
    EXPECT_FALSE(other.IsValid());
    EXPECT_EQ(SceneObject::FindObjectsOfType<Plain>(), (std::vector<Plain*>{pa, pk}));
}

TEST_F(Objects, AChildMovesToItsParentsScene) {
    Scene other = Scenes::CreateScene("Other");
    SceneObject* parent = SceneObject::Create("parent");
    Scenes::MoveObjectToScene(parent, other);
    SceneObject* child = SceneObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    EXPECT_EQ(child->GetScene(), other);
    // The parent was moved away and the child stopped being a root when it was attached, so
    // nothing is left at the top of the first scene.
    EXPECT_EQ(scene.RootCount(), 0u);
    // Only roots can change scene by themselves; a child goes where its parent is. Moving one
    // throws, whereas keeping one across loads is refused with a log entry.
    EXPECT_THROW(Scenes::MoveObjectToScene(child, scene), std::invalid_argument);
    LogCapture capture;
    Scenes::DontDestroyOnLoad(child);
    EXPECT_FALSE(child->IsKeptAcrossLoads());
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(Objects, EachObjectCarriesTheCoreTypesItIs) {
    using T = Object::CoreType;
    SceneObject* o = SceneObject::CreateWith<RectTransform>("o");
    struct Case {
        const char* name;
        const Object* object;
        bool component, behaviour, script, transform, sceneObject;
    };
    // The flags add up along the inheritance chain: a script is also a behaviour and a component,
    // while a transform is a component but no behaviour. Each object is asked through a plain
    // Object pointer, so the answer comes from the object and not from the pointer's type.
    const Case cases[] = {
        {"scene object", o, false, false, false, false, true},
        {"transform", SceneObject::Create("t")->GetTransform(), true, false, false, true, false},
        {"rect transform", o->GetTransform(), true, false, false, true, false},
        {"script behaviour with an interface", o->AddComponent<Greeter>(), true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->Is(T::Component), c.component);
        EXPECT_EQ(c.object->Is(T::Behaviour), c.behaviour);
        EXPECT_EQ(c.object->Is(T::ScriptBehaviour), c.script);
        EXPECT_EQ(c.object->Is(T::Transform), c.transform);
        EXPECT_EQ(c.object->Is(T::SceneObject), c.sceneObject);
    }
}

TEST_F(Objects, LayersAreZeroToThirtyOne) {
    SceneObject* o = SceneObject::Create("o");
    o->SetLayer(5);
    EXPECT_EQ(o->Layer(), 5);
    EXPECT_THROW(o->SetLayer(32), std::out_of_range);
    EXPECT_THROW(o->SetLayer(-1), std::out_of_range);
}

TEST_F(Objects, DestroyingATransformIsRefused) {
    LogCapture capture;
    SceneObject* o = SceneObject::Create("o");
    Object::DestroyImmediate(o->GetTransform());
    EXPECT_TRUE(IsAlive(o->GetTransform()));
    EXPECT_EQ(capture.Entries().size(), 1u);
}

// Counts for the whole process, not for one test, since a hook that has run is not run again for a
// new world.
int g_hookRuns = 0;
ENGINE_LOAD_HOOK(ObjectTestHook) { ++g_hookRuns; }

TEST_F(Objects, LoadHooksRunOncePerProcessEvenAcrossResets) {
    driver.Step();
    EXPECT_EQ(g_hookRuns, 1);
    EXPECT_TRUE(LoadHooks::HasRun("ObjectTestHook"));
    World::Reset();
    driver.Step();
    EXPECT_EQ(g_hookRuns, 1);
    EXPECT_FALSE(LoadHooks::Register("ObjectTestHook", [] { ++g_hookRuns; }));
}

TEST_F(Objects, TheDriversThreadIsTheMainThread) {
    EXPECT_TRUE(IsMainThread());
    // Starts as true so that the check fails if the worker never writes it; the join makes reading
    // it afterwards free of a race.
    bool onWorker = true;
    std::thread worker([&] { onWorker = IsMainThread(); });
    worker.join();
    EXPECT_FALSE(onWorker);
}

// The death count moves whenever a handle dies, and not otherwise: a sweep for dead handles may be passed
// over while it stands still.
TEST_F(Objects, TheDeathCountMovesWheneverAnObjectDies) {
    SceneObject* o = SceneObject::Create("o");
    Plain* p = o->AddComponent<Plain>();
    SceneObject* q = SceneObject::Create("q");
    SceneObject::Create("r");
    Ref<Plain> component = p;
    Ref<SceneObject> object = q;
    std::uint64_t count = ObjectDeaths::Count();
    driver.Run(2);
    EXPECT_EQ(ObjectDeaths::Count(), count) << "frames without deaths";
    struct Death {
        const char* name;
        std::function<void()> cause;
        std::function<bool()> dead;
    };
    // The cases run in this order and share the objects above, each cause acting on what the
    // earlier ones left.
    const Death deaths[] = {
        {"a component destroyed at the end of the frame",
         [&] {
             Object::Destroy(p);
             // Destroy only marks the component; it is dead once the frame has ended, so the step
             // must come before the check.
             driver.Step();
         },
         [&] { return !component.IsAlive(); }},
        {"an object destroyed at once", [&] { Object::DestroyImmediate(q); }, [&] { return !object.IsAlive(); }},
        {"the world reset", [] { World::Reset(); }, [&] { return SceneObject::FindObjectsOfType<Plain>().empty(); }},
    };
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.name);
        death.cause();
        EXPECT_TRUE(death.dead());
        // Greater, not one more: a single cause may end several objects, as when a scene object
        // takes its transform with it.
        EXPECT_GT(ObjectDeaths::Count(), count);
        // Moves the baseline on, so that each case has to raise the count by itself.
        count = ObjectDeaths::Count();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
