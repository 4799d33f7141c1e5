/*
 * Builds small hierarchies and calls a script's two operations directly, without running a frame.
 * One lays out the direct children on a grid in world space; the other deactivates objects of a
 * certain name at any depth, the script's own object included. Objects with a similar name, or
 * outside the hierarchy, serve as controls.
 */
#include "core/random/TestScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::Vanto::Utils::Helpers::Random::TestScript;

class TestScriptTest : public engine::test::EngineTest {
protected:
    // Children are attached in the order of the calls, and that is the order in which the grid is
    // filled.
    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        return child;
    }
    engine::SceneObject* root = engine::SceneObject::Create("Root");
};

TEST_F(TestScriptTest, SetOnGridPlacesDirectChildrenInRowsOfFloorSqrtColumnsInWorldSpace) {
    root->GetTransform()->SetPosition({10, 20, 30}); // positions are world positions, not offsets
    auto* script = root->AddComponent<TestScript>();
    script->size = {2, 3};
    std::vector<engine::SceneObject*> children;
    for (int i = 0; i < 5; ++i) children.push_back(Child(root, "C" + std::to_string(i)));
    engine::SceneObject* grandchild = Child(children[0], "G");
    grandchild->GetTransform()->SetLocalPosition({1, 1, 1});

    script->SetOnGrid(); // 5 children: 2 columns
    // Child i goes to column i % 2 and row i / 2, multiplied by the size. Child 3 is in column 1
    // and row 1, so it lands at (2, 3); child 4 starts a third row at y 6.
    const std::vector<engine::Vector3> expected = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {2, 3, 0}, {0, 6, 0}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->GetTransform()->Position(), expected[i]) << "child " << i;
    }
    EXPECT_EQ(grandchild->GetTransform()->LocalPosition(), (engine::Vector3{1, 1, 1})); // only direct children move
    EXPECT_EQ(root->GetTransform()->Position(), (engine::Vector3{10, 20, 30}));
}

TEST_F(TestScriptTest, SetOnGridWithFewChildrenUsesOneColumn) {
    auto* script = root->AddComponent<TestScript>();
    script->size = {4, 5};
    // The square root of zero children gives zero columns, so this call must get by without
    // dividing by the column count.
    script->SetOnGrid(); // no children: nothing to do
    engine::SceneObject* a = Child(root, "A");
    engine::SceneObject* b = Child(root, "B");
    engine::SceneObject* c = Child(root, "C");
    // The square root of 3 rounds down to 1, so all three are stacked at x 0, each 5 higher than
    // the last.
    script->SetOnGrid();
    EXPECT_EQ(a->GetTransform()->Position(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(b->GetTransform()->Position(), (engine::Vector3{0, 5, 0}));
    EXPECT_EQ(c->GetTransform()->Position(), (engine::Vector3{0, 10, 0}));
}

TEST_F(TestScriptTest, FixDeactivatesEverySelectionHighlightOfTheHierarchyInactiveOnesIncluded) {
    auto* script = root->AddComponent<TestScript>();
    engine::SceneObject* shown = Child(root, "SelectionHighlight");
    engine::SceneObject* hidden = Child(root, "Hidden");
    engine::SceneObject* deep = Child(hidden, "SelectionHighlight");
    // Begins with the searched name but is longer, so it must stay active: the whole name has to
    // match.
    engine::SceneObject* other = Child(root, "SelectionHighlight2");
    // Puts deep under an inactive parent, where a search limited to active objects would miss it.
    hidden->SetActive(false);
    // Has the right name but is not below root, so Fix must not reach it.
    engine::SceneObject* outside = engine::SceneObject::Create("SelectionHighlight");

    script->Fix();
    EXPECT_FALSE(shown->ActiveSelf());
    // ActiveSelf is the object's own flag, so this result comes from Fix and not from the inactive
    // parent.
    EXPECT_FALSE(deep->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_TRUE(outside->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf()); // left as it was
}

TEST_F(TestScriptTest, FixIncludesTheObjectItself) {
    engine::SceneObject* self = engine::SceneObject::Create("SelectionHighlight");
    auto* script = self->AddComponent<TestScript>();
    script->Fix();
    EXPECT_FALSE(self->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
