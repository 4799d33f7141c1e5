#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/ComponentExtensions.h"
#include "core/extensions/SceneExtensionMethods.h"
#include "core/extensions/TransformExtensions.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace extensions_test {

struct Marker : engine::ScriptBehaviour {};
struct SubMarker : Marker {};
struct Plain : engine::ScriptBehaviour {};

PLATFORM_REGISTER_TYPE(Marker, "Tests.Extensions.Marker", "Tests", engine::ScriptBehaviour);
PLATFORM_REGISTER_TYPE(SubMarker, "Tests.Extensions.SubMarker", "Tests", Marker);

using engine::SceneObject;
using engine::Transform;
using quarnis::ComponentExtensions;
using quarnis::SceneObjectExtensions;
using quarnis::TransformExtensions;

class SceneObjectExtensionsTest : public engine::test::EngineTest {
protected:
    static SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* child = SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }
    static std::vector<std::string> ChildNames(const Transform& t) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < t.ChildCount(); ++i) names.push_back(t.GetChild(i)->GetSceneObject()->Name());
        return names;
    }
};

TEST_F(SceneObjectExtensionsTest, FullPathsOfObjectsAndComponents) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    SceneObject* panel = Child(canvas, "Panel");
    EXPECT_EQ(TransformExtensions::GetFullPath(*canvas->GetTransform()), "/Canvas");
    EXPECT_EQ(TransformExtensions::GetFullPath(*panel->GetTransform()), "/Canvas/Panel");
    EXPECT_EQ(TransformExtensions::GetFullPath(*panel->AddComponent<Marker>()),
              "/Canvas/Panel/Tests.Extensions.Marker");
    EXPECT_EQ(TransformExtensions::GetFullPath(*panel->AddComponent<Plain>()), "/Canvas/Panel/extensions_test::Plain");
    EXPECT_EQ(TransformExtensions::GetPath(*panel->GetComponent<Plain>()), "/Canvas/Panel");
}

TEST_F(SceneObjectExtensionsTest, PathSearchFindsInactiveObjectsAndTriesEveryMatchingName) {
    SceneObject* firstA = SceneObject::Create("A");
    SceneObject* secondA = SceneObject::Create("A");
    SceneObject* b = Child(secondA, "B");
    SceneObject* deep = Child(Child(b, "C"), "D");
    Child(firstA, "X");
    secondA->SetActive(false);
    b->SetActive(false);

    struct Case {
        const char* path;
        Transform* expected;
    };
    const Case cases[] = {
        {"/A/B", b->GetTransform()},
        {"A/B", b->GetTransform()},
        {"\\A\\B/C/D", deep->GetTransform()},
        {"/A", firstA->GetTransform()},
        {"A/Nobody", nullptr},
        {"", nullptr},
        {"A//B", nullptr},
        {"//A/B", nullptr},
        {"/B", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneObjectExtensions::FindIncludingInactiveInScene(c.path, scene), c.expected) << c.path;
    }
    EXPECT_EQ(SceneObjectExtensions::FindIncludingInactiveInScene("/A/B", engine::Scene()), nullptr);
}

TEST_F(SceneObjectExtensionsTest, PathSearchWithoutChildrenOrAcrossScenes) {
    SceneObject::Create("A");
    EXPECT_EQ(SceneObjectExtensions::FindIncludingInactiveInScene("A/B", scene), nullptr);

    engine::Scene other = engine::Scenes::CreateScene("Other", "scenes/Other");
    engine::Scenes::SetActiveScene(other);
    SceneObject* b = Child(SceneObject::Create("A"), "B");
    EXPECT_EQ(SceneObjectExtensions::FindIncludingInactiveInAnyOpenedScene("/A/B"), b->GetTransform());
    EXPECT_EQ(
        SceneObjectExtensions::FindIncludingInactiveInScene("/A/B", std::optional<std::string_view>("scenes/Other")),
        b->GetTransform());
    EXPECT_EQ(SceneObjectExtensions::FindIncludingInactiveInScene("/A/B", std::optional<std::string_view>()), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindIncludingInactiveInScene("/A/B", std::optional<std::string_view>("nowhere")),
              nullptr);
}

TEST_F(SceneObjectExtensionsTest, ComponentsUpTheHierarchy) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* middle = Child(root, "Middle");
    SceneObject* leaf = Child(middle, "Leaf");
    auto* rootMarker = root->AddComponent<Marker>();
    auto* middleMarker = middle->AddComponent<SubMarker>();
    auto* leafPlain = leaf->AddComponent<Plain>();
    middle->SetActive(false);

    EXPECT_EQ(SceneObjectExtensions::GetComponentInParent<Marker>(leafPlain, false), rootMarker);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParent<Marker>(leafPlain, true), middleMarker);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentExclusive<Marker>(middleMarker, true), rootMarker);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentExclusive<Marker>(rootMarker, true), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParents<Marker>(leafPlain), middleMarker);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentsExclusive<Marker>(middleMarker), rootMarker);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentsExclusive<Marker>(rootMarker), nullptr);
    Marker* found = nullptr;
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInParent(leaf, found));
    EXPECT_EQ(found, rootMarker);
    Plain* plain = nullptr;
    EXPECT_FALSE(SceneObjectExtensions::TryGetComponentInParent(root, plain));
}

TEST_F(SceneObjectExtensionsTest, GetOrAddKeepsWhatIsThereAndSaysWhenItAdds) {
    SceneObject* object = SceneObject::Create("Object");
    bool added = false;
    auto* marker = SceneObjectExtensions::GetOrAddComponent<Marker>(*object, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(*object, added), marker);
    EXPECT_FALSE(added);
    EXPECT_EQ((ComponentExtensions::GetOrAddComponent<Marker, SubMarker>(*marker)), marker);
    SceneObject* other = SceneObject::Create("Other");
    EXPECT_NE(dynamic_cast<SubMarker*>(SceneObjectExtensions::GetOrAddComponent<Marker, SubMarker>(*other)), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent(*object, typeid(Marker)), marker);
    EXPECT_THROW(SceneObjectExtensions::GetOrAddComponent(*object, typeid(Plain)), std::invalid_argument);
}

TEST_F(SceneObjectExtensionsTest, TopComponentsStopAtTheFirstOnEachBranch) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* left = Child(parent, "Left");
    SceneObject* right = Child(parent, "Right");
    for (SceneObject* o : {left, right, Child(left, "LeftChild"), Child(right, "RightChild")})
        o->AddComponent<Marker>();
    std::vector<Marker*> expected{left->GetComponent<Marker>(), right->GetComponent<Marker>()};
    EXPECT_EQ(SceneObjectExtensions::GetTopComponentsInChildren<Marker>(*parent), expected);
    std::vector<Marker*> existing{nullptr};
    SceneObjectExtensions::GetTopComponentsInChildren(*left, existing);
    EXPECT_EQ(existing, (std::vector<Marker*>{nullptr, left->GetComponent<Marker>()}));
}

TEST_F(SceneObjectExtensionsTest, RecursiveVisitsLayersAndHideFlags) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = Child(root, "A");
    Child(a, "A1");
    SceneObject* b = Child(root, "B");
    b->SetActive(false);
    Child(b, "B1");

    std::vector<std::string> visited;
    auto record = [&](SceneObject& o) { visited.push_back(o.Name()); };
    SceneObjectExtensions::RunOnChildrenRecursive(root, record, false);
    EXPECT_EQ(visited, (std::vector<std::string>{"Root", "A", "A1"}));
    visited.clear();
    SceneObjectExtensions::RunOnChildrenRecursive(root, record, true);
    EXPECT_EQ(visited, (std::vector<std::string>{"Root", "A", "A1", "B", "B1"}));
    SceneObjectExtensions::RunOnChildrenRecursive(nullptr, record, true);

    SceneObjectExtensions::SetLayer(*root, 5, true);
    EXPECT_EQ(b->GetTransform()->GetChild(0)->GetSceneObject()->Layer(), 5);
    SceneObjectExtensions::SetLayer(*root, 3, false);
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(a->Layer(), 5);
    SceneObjectExtensions::ApplyHideFlagsRecursively(*root, engine::HideFlags::DontSave);
    EXPECT_EQ(b->GetTransform()->GetChild(0)->GetSceneObject()->GetHideFlags(), engine::HideFlags::DontSave);

    SceneObjectExtensions::SetActive(std::vector<SceneObject*>{a, b}, false);
    EXPECT_FALSE(a->ActiveSelf());
    SceneObjectExtensions::SetActive(nullptr, true);
}

TEST_F(SceneObjectExtensionsTest, TheFirstRootWithTheComponent) {
    SceneObject::Create("Empty");
    SceneObject* second = SceneObject::Create("Second");
    auto* marker = second->AddComponent<Marker>();
    SceneObject::Create("Third")->AddComponent<Marker>();
    Marker* found = nullptr;
    EXPECT_TRUE(quarnis::SceneExtensionMethods::TryGetComponentOnRootObject(scene, found));
    EXPECT_EQ(found, marker);
    Plain* plain = nullptr;
    EXPECT_FALSE(quarnis::SceneExtensionMethods::TryGetComponentOnRootObject(scene, plain));
}

TEST_F(SceneObjectExtensionsTest, DestroyingChildrenSparesTheExcluded) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* first = Child(parent, "First");
    Child(parent, "Second");
    Child(parent, "Third");
    const std::vector<Transform*> keep{first->GetTransform()};
    TransformExtensions::DestroyChildrenImmediate(*parent->GetTransform(), &keep);
    EXPECT_EQ(ChildNames(*parent->GetTransform()), std::vector<std::string>{"First"});

    Child(parent, "Later");
    TransformExtensions::DestroyChildren(*parent->GetTransform(), &keep);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 2u); // deferred to the end of the frame
    driver.Step();
    EXPECT_EQ(ChildNames(*parent->GetTransform()), std::vector<std::string>{"First"});
}

TEST_F(SceneObjectExtensionsTest, ReParentingKeepsOrderAndRefusesItsOwnSubtree) {
    SceneObject* from = SceneObject::Create("From");
    SceneObject* one = Child(from, "One");
    Child(from, "Two");
    SceneObject* to = SceneObject::Create("To");
    to->GetTransform()->SetPosition({5, 0, 0});
    one->GetTransform()->SetLocalPosition({1, 0, 0});

    for (Transform* bad : {from->GetTransform(), one->GetTransform()}) {
        EXPECT_THROW(TransformExtensions::ReParentChildren(*from->GetTransform(), bad, true), std::invalid_argument);
        EXPECT_EQ(ChildNames(*from->GetTransform()), (std::vector<std::string>{"One", "Two"}));
    }
    TransformExtensions::ReParentChildren(*from->GetTransform(), to->GetTransform(), false);
    EXPECT_EQ(from->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(ChildNames(*to->GetTransform()), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(one->GetTransform()->Position(), engine::Vector3(6, 0, 0));
}

TEST_F(SceneObjectExtensionsTest, SortingChildrenAndWalkingThem) {
    SceneObject* parent = SceneObject::Create("Parent");
    for (const char* name : {"c", "a", "b"}) Child(parent, name);
    ComponentExtensions::SortChildren(*parent->GetTransform(), [](Transform* x, Transform* y) {
        return x->GetSceneObject()->Name().compare(y->GetSceneObject()->Name());
    });
    EXPECT_EQ(ChildNames(*parent->GetTransform()), (std::vector<std::string>{"a", "b", "c"}));

    std::vector<std::string> walked;
    for (Transform* child : TransformExtensions::GetChildren(*parent->GetTransform())) {
        walked.push_back(child->GetSceneObject()->Name());
        if (walked.size() == 1) Child(parent, "added"); // the count is read again at every step
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "added"}));
}

TEST_F(SceneObjectExtensionsTest, CanvasPositionAndCameraAndReset) {
    SceneObject* ui = SceneObject::CreateWith<engine::RectTransform>("UI");
    auto* canvas = ui->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    ui->GetTransform()->SetPosition({10, 0, 0});
    SceneObject* item = SceneObject::CreateWith<engine::RectTransform>("Item");
    item->GetTransform()->SetParent(ui->GetTransform(), false);
    item->GetTransform()->SetLocalPosition({2, 3, 0});
    EXPECT_EQ(TransformExtensions::GetCanvasPosition(*item->GetTransform()), engine::Vector3(2, 3, 0));
    EXPECT_EQ(TransformExtensions::GetCanvasPosition(*SceneObject::Create("Loose")->GetTransform()),
              engine::Vector3::Zero());

    auto& rect = *static_cast<engine::RectTransform*>(item->GetTransform());
    engine::Camera* camera = nullptr;
    EXPECT_FALSE(TransformExtensions::TryGetCanvasCamera(rect, camera));
    auto* worldCamera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    canvas->SetWorldCamera(worldCamera);
    EXPECT_TRUE(TransformExtensions::TryGetCanvasCamera(rect, camera));
    EXPECT_EQ(camera, worldCamera);

    Transform* moved = SceneObject::Create("Moved")->GetTransform();
    moved->SetPosition({1, 2, 3});
    moved->SetLocalScale({2, 2, 2});
    TransformExtensions::Reset(*moved);
    EXPECT_EQ(moved->Position(), engine::Vector3::Zero());
    EXPECT_EQ(moved->LocalScale(), engine::Vector3::One());
}

} // namespace extensions_test
