/*
 * Checks what Instantiate makes from a loaded template and from a live object or component: where
 * references lead, what name and placement the copy has, when lifecycle hooks run and which inputs
 * throw. Templates come from JSON through the fixture's Load, are copied, and then either the
 * copied tree or the hook log is compared. The exact log comparisons need the log to hold nothing
 * but the running test's entries, in order, so an extra load or copy ahead of them changes the
 * expected sequence.
 */
#include "engine/templates/Instantiate.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/core/World.h"
#include "engine/templates/Template.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class InstantiateTest : public AssetTest {
protected:
    std::shared_ptr<Template> Load(const std::string& path) { return Resources::Load<Template>(path); }
};

TEST_F(InstantiateTest, ReferencesInsideATemplatePointIntoTheInstance) {
    auto parentChild = Load("templates/ParentChild");
    SceneObject* a = Instantiate(parentChild);
    // The second instance shows that the copies share no component. A reference left pointing into
    // the template or into the other copy fails the comparisons in the loop, which look only
    // inside one instance.
    SceneObject* b = Instantiate(parentChild);
    for (SceneObject* instance : {a, b}) {
        auto* health = instance->GetComponent<Health>();
        auto* link = instance->GetComponentInChildren<Link>();
        ASSERT_TRUE(health && link);
        EXPECT_EQ(link->target.Get(), health);
        EXPECT_EQ(link->object.Get(), link->GetSceneObject());
        EXPECT_EQ(link->anchor, instance->GetTransform());
        // An asset reference is not remapped like the object references above: both instances
        // share the one cached asset.
        EXPECT_EQ(link->definition, Resources::Load<Definition>("defs/Next"));
        // 30 is the max of this template's Health, so target must already be resolved when Link
        // takes the value during waking.
        EXPECT_EQ(link->targetMaxInAwake, 30);
    }
    EXPECT_NE(a->GetComponent<Health>(), b->GetComponent<Health>());
}

TEST_F(InstantiateTest, ALiveCopyRemapsInsideAndKeepsOutsideReferences) {
    SceneObject* outsider = SceneObject::Create("Outsider");
    auto* outsideHealth = outsider->AddComponent<Health>();
    SceneObject* original = Instantiate(Load("templates/ParentChild"));
    auto* originalLink = original->GetComponentInChildren<Link>();
    // Only this reference is redirected out of the tree; target still points at the original's own
    // Health. One copy thus exercises both rules: inside references move to the copy, outside ones
    // stay.
    originalLink->object = outsider;
    original->GetComponent<Health>()->max = 99; // a live change is copied

    SceneObject* copy = Instantiate(original);
    auto* link = copy->GetComponentInChildren<Link>();
    // The suffix is added to the source's current name, and the source is itself a clone: "Parent"
    // became "Parent(Clone)" and now gets a second suffix.
    EXPECT_EQ(copy->Name(), "Parent(Clone)(Clone)");
    EXPECT_EQ(link->target.Get(), copy->GetComponent<Health>());
    EXPECT_NE(link->target.Get(), originalLink->target.Get());
    EXPECT_EQ(link->object.Get(), outsider);
    EXPECT_EQ(link->targetMaxInAwake, 99);

    // Copying a component copies the whole object it sits on and returns the matching component of
    // that copy, hence the owner's new name.
    Health* copiedHealth = Instantiate(outsideHealth);
    EXPECT_NE(copiedHealth, outsideHealth);
    EXPECT_EQ(copiedHealth->GetSceneObject()->Name(), "Outsider(Clone)");
}

TEST_F(InstantiateTest, ACopiedComponentIsFoundEvenWhenAnEarlierOneVanishesOnWake) {
    SceneObject* original = SceneObject::Create("Original");
    original->AddComponent<VanishOnWake>();
    auto* health = original->AddComponent<Health>();
    health->max = 7;
    // The flag is static, so it is raised only around the copy, after the original's own component
    // has been added.
    VanishOnWake::armed = true;
    // Health is the second component. If the first is gone after waking, a lookup by list position
    // at that point would miss it, so the result is checked against the Health actually found on
    // the copy.
    Health* copied = Instantiate(health);
    // Lowered before the first ASSERT, which returns from the test on failure and would leave the
    // flag set for later tests.
    VanishOnWake::armed = false;
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, health);
    EXPECT_EQ(copied->max, 7);
    EXPECT_EQ(copied->GetSceneObject()->GetComponent<Health>(), copied);
}

TEST_F(InstantiateTest, CopiesNamePlacementLayerAndTag) {
    auto parentChild = Load("templates/ParentChild");
    SceneObject* holder = SceneObject::Create("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});

    // With a parent alone, the template's position is taken as local to it: (1, 2, 3) stays the
    // local position although the holder stands at x = 10.
    SceneObject* local = Instantiate(parentChild, holder->GetTransform());
    EXPECT_EQ(local->Name(), "Parent(Clone)");
    EXPECT_EQ(local->Layer(), 5);
    EXPECT_EQ(local->Tag(), "Player");
    EXPECT_EQ(local->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(local->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->GetTransform()->GetChild(0)->GetSceneObject()->Name(), "Child");

    // The true flag keeps the template's position in world space instead, so the holder's offset
    // of 10 does not show in Position().
    SceneObject* world = Instantiate(parentChild, holder->GetTransform(), true);
    EXPECT_EQ(world->GetTransform()->Position(), Vector3(1, 2, 3));

    // An explicit position is a world position too, even with a parent. The child follows its
    // root: it sits one unit up, at (0, 1, 7).
    SceneObject* placed = Instantiate(*parentChild, Vector3(0, 0, 7), Quaternion::Identity(), holder->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Position(), Vector3(0, 0, 7));
    EXPECT_EQ(placed->GetTransform()->GetChild(0)->Position(), Vector3(0, 1, 7));
    EXPECT_EQ(local->GetScene(), scene);
}

TEST_F(InstantiateTest, EveryComponentIsConstructedBeforeAnyWakes) {
    // Both constructors must be logged before the first component wakes, since Link reads its
    // target's Health while waking. The tree wakes parent first, and OnEnable follows only after
    // the child's Awake.
    Instantiate(Load("templates/ParentChild"));
    // The referenced asset loads while the fields are read, before any component wakes.
    EXPECT_THAT(HookLog(),
                ElementsAre("ctor:Health", "ctor:Link", "Awake:Next", "OnEnable:Next", "Awake:Health:Parent(Clone)",
                            "Awake:Link:Child", "OnEnable:Health:Parent(Clone)"));
}

TEST_F(InstantiateTest, AnInactiveTemplateWakesAtFirstActivation) {
    // Copying an inactive template runs constructors only. Awake and OnEnable are held back until
    // SetActive(true) and then run in that order.
    SceneObject* sleeper = Instantiate(Load("templates/Inactive"));
    EXPECT_FALSE(sleeper->ActiveSelf());
    EXPECT_THAT(HookLog(), ElementsAre("ctor:Health"));
    sleeper->SetActive(true);
    EXPECT_THAT(HookLog(), ElementsAre("ctor:Health", "Awake:Health:Sleeper(Clone)", "OnEnable:Health:Sleeper(Clone)"));
    // A live inactive original gives an inactive copy too.
    sleeper->SetActive(false);
    EXPECT_FALSE(Instantiate(sleeper)->ActiveSelf());
}

TEST_F(InstantiateTest, BadFieldsFailCleanly) {
    // One broken template with the object path, the field and a part of the message that the error
    // must report.
    struct Case {
        const char* path;
        const char* object;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"templates/BadField", "Parent/Child", "Link.target", "expected a reference path, found an integer"},
        {"templates/BadReference", "Parent/Child", "Link.target", "no object 'Parent/Nobody'"},
        {"templates/BadTransform", "Parent/Child", "transform.localPosition", "expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Counted before the attempt, so the check after the catch shows that a partly built tree
        // has been removed again.
        const std::size_t before = World::SceneObjectCount();
        try {
            Instantiate(Load(c.path));
            FAIL() << "no error";
        } catch (const AssetFormatError& e) {
            EXPECT_THAT(e.File(), HasSubstr(std::string(c.path) + ".json"));
            EXPECT_EQ(e.ObjectPath(), c.object);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_THAT(e.what(), HasSubstr(c.problem));
        }
        EXPECT_EQ(World::SceneObjectCount(), before);
        EXPECT_EQ(scene.RootCount(), 0u);
    }
    // The log adds up over all three cases, so these three constructions are the total, and no
    // Awake entry may stand among them.
    EXPECT_THAT(HookLog(), ElementsAre("ctor:Health", "ctor:Link", "ctor:Link")); // nothing woke
}

TEST_F(InstantiateTest, NullOriginalsAreRefused) {
    EXPECT_THROW(Instantiate(std::shared_ptr<Template>()), std::invalid_argument);
    SceneObject* gone = SceneObject::Create("Gone");
    Object::DestroyImmediate(gone);
    // The cast picks the form that takes a live object; a bare nullptr carries no type to choose
    // by.
    EXPECT_THROW(Instantiate(static_cast<const SceneObject*>(nullptr)), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// Complements the remapping test above: there an object reference led outside the tree, here it is
// a component reference, and it must likewise stay as it is.
TEST_F(InstantiateTest, ALiveCopyKeepsAComponentReferenceOutsideTheTree) {
    SceneObject* outsider = SceneObject::Create("Outsider");
    auto* outsideHealth = outsider->AddComponent<Health>();
    SceneObject* original = Instantiate(Load("templates/ParentChild"));
    original->GetComponentInChildren<Link>()->target = outsideHealth;
    SceneObject* copy = Instantiate(original);
    EXPECT_EQ(copy->GetComponentInChildren<Link>()->target.Get(), outsideHealth);
}

// Names are free text: the reference paths of a live copy must not read them as path syntax.
TEST_F(InstantiateTest, ALiveCopyOfObjectsWithPathCharactersInTheirNames) {
    for (const char* name : {"Slot[0]", "Gun#2", "Canvas [UI]", "a/b", "x]"}) {
        SCOPED_TRACE(name);
        SceneObject* original = Instantiate(Load("templates/ParentChild"));
        auto* link = original->GetComponentInChildren<Link>();
        link->GetSceneObject()->SetName(name);
        // Parent and child get the same awkward name, so the special characters occur in more than
        // one segment of the path.
        original->SetName(name);
        SceneObject* copy = nullptr;
        EXPECT_NO_THROW(copy = Instantiate(original));
        // A throw above is recorded without ending the test. Skipping the null copy lets the
        // remaining names still be tried.
        if (!copy) continue;
        auto* copied = copy->GetComponentInChildren<Link>();
        EXPECT_EQ(copied->target.Get(), copy->GetComponent<Health>());
        EXPECT_EQ(copied->object.Get(), copied->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
