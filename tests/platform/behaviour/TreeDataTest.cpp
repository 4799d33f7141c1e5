/*
 * Checks that behaviour trees read from asset data run like a tree built in code, that copies of
 * one template do not share variables, and that bad data is reported with its place. Trees come
 * from templates that are loaded and instantiated, or from a scene. Runs are compared through the
 * task log and tick counter shared by the test tasks, so both are reset before a compared run. The
 * code-built tree has to stay in step with the Patrol data, because one test expects equal logs
 * from the two.
 */
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Idle.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/behaviour/GlobalVariables.h"
#include "tests/platform/behaviour/TreeTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace behaviour_test {
namespace QUARNIS_FILE_SCOPE {

using namespace platform::behaviour;
using Lines = std::vector<std::string>;

class TreeDataTest : public TreeTest {
protected:
    TreeDataTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/platform/behaviour"); }

    // Instantiates the template and stores the new object in owner. A second call replaces owner
    // without destroying the earlier copy, so two copies can live side by side.
    BehaviourTree* Copy(const std::string& path) {
        const auto original = engine::Resources::Load<engine::Template>(path);
        owner = engine::Instantiate(original);
        return owner->GetComponent<BehaviourTree>();
    }
    // Starts from an empty log and tick 0 so that two runs can be compared line by line. Step
    // raises the counter before the frame, so the first frame runs as tick 1. Take leaves out the
    // load lines, which would otherwise differ between data and code.
    Lines RunFor(int ticks) {
        Log().clear();
        Tick() = 0;
        Step(ticks);
        return Take();
    }
};

// The tree of Patrol.json, built in code.
std::unique_ptr<Task> PatrolInCode(BehaviourTree& tree) {
    // The variables come first because the Bind call further down looks up "Speed" by name and
    // throws when it is missing.
    tree.SetVariableValue("Speed", 3.0f);
    tree.SetVariableValue("Path", std::vector<int>{1, 2, 3});
    auto root = std::make_unique<Selector>();
    root->SetDisplayName("Root");
    // This abort type lets the conditional interrupt the later sibling "Work" while that is
    // running. With three scripted results the interruption is expected at tick 3.
    root->SetAbortType(AbortType::LowerPriority);
    root->Add<LoggedConditional>("C", std::vector{F, F, S});
    auto& work = root->Add<Sequence>();
    work.SetDisplayName("Work");
    work.Add<LoggedAction>("A", std::vector{S});
    auto& again = work.Add<Repeater>();
    again.SetDisplayName("Again");
    again.count = 2;
    again.Add<LoggedAction>("B", std::vector{R, S});
    auto& read = work.Add<SpeedReader>();
    read.SetDisplayName("Read");
    tree.Bind(read.speed, "Speed");
    // The global needs no value yet; the field picks it up once "Player" is set.
    read.target.BindGlobal("Player");
    work.Add<Idle>().SetDisplayName("Rest");
    return root;
}

TEST_F(TreeDataTest, TreeFromDataRunsTheSameLogAsTheTreeBuiltInCode) {
    BehaviourTree* loaded = Copy("Patrol");
    ASSERT_NE(loaded, nullptr);
    const Lines fromData = RunFor(6);
    // Without this the loaded tree would keep ticking in the second run and mix its lines into the
    // log of the built one.
    engine::Object::DestroyImmediate(owner);

    BehaviourTree* built = MakeTree();
    // The root must go to the same tree that was passed in, since its fields are bound to that
    // tree's variables.
    built->SetRoot(PatrolInCode(*built));
    const Lines fromCode = RunFor(6);
    EXPECT_EQ(fromData, fromCode);
    // Equal logs would also result if both runs did nothing, so these two checks pin down that the
    // branch ran and was then cut off.
    EXPECT_NE(std::find(fromData.begin(), fromData.end(), "A end"), fromData.end()) << "the work branch ran";
    EXPECT_EQ(fromData.back(), "C end") << "and the conditional aborted it at tick 3";
}

TEST_F(TreeDataTest, EachCopyBindsItsFieldsToItsOwnVariables) {
    BehaviourTree* first = Copy("Patrol");
    BehaviourTree* second = Copy("Patrol");
    // The casts are unchecked and depend on the order of children in the data: child 1 of the root
    // is "Work", and its child 2 is the reader. Moving a task in the data means changing these
    // indices.
    auto& work = static_cast<ParentTask&>(static_cast<ParentTask*>(first->Root())->Child(1));
    auto& read = static_cast<SpeedReader&>(work.Child(2));
    EXPECT_TRUE(read.speed.IsBound());
    EXPECT_EQ(read.speed.Value(), 3.0f);
    EXPECT_TRUE(read.target.IsGlobal());
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    GlobalVariables::SetValue("Player", engine::Ref<engine::SceneObject>(player));
    EXPECT_EQ(read.target.Value().Get(), player) << "bound before the run set it";
    // Writing 5 through a field of the first copy changes that copy's variable, while the second
    // copy keeps the 3 from the data.
    read.speed.SetValue(5.0f);
    EXPECT_EQ(first->GetVariable<float>("Speed")->Value(), 5.0f);
    EXPECT_EQ(second->GetVariable<float>("Speed")->Value(), 3.0f);
    EXPECT_EQ(first->GetVariable<std::vector<int>>("Path")->Value(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TreeDataTest, TreeInASceneBindsAnObjectVariable) {
    const engine::Scene arena = engine::SceneManager::LoadScene("Arena", engine::LoadSceneMode::Additive);
    ASSERT_EQ(arena.GetRootObjects().size(), 2u);
    // The order of the scene's roots matters: the first is the object the variable refers to, the
    // second carries the tree.
    engine::SceneObject* target = arena.GetRootObjects()[0];
    auto* tree = arena.GetRootObjects()[1]->GetComponent<BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    auto& read = static_cast<SpeedReader&>(static_cast<ParentTask*>(tree->Root())->Child(0));
    EXPECT_EQ(read.target.Value().Get(), target);
    EXPECT_TRUE(read.target.IsBound());
    // This field gets a plain value from the data, so it has a value without being bound, next to
    // a target field that is bound.
    EXPECT_EQ(read.speed.Value(), 2.5f);
    EXPECT_FALSE(read.speed.IsBound());
    Step();
    EXPECT_EQ(Take(), (Lines{"A start", "A update"}));
}

TEST_F(TreeDataTest, BadDataNamesTheFileTheObjectAndTheField) {
    struct Case {
        const char* file;
        const char* field;
        const char* problem;
    };
    // The common start of the expected field paths; each case adds its tail. For "[2].speed.name"
    // the error must contain "BehaviourTree.root.children[1].children[2].speed.name".
    const std::string work = "BehaviourTree.root.children[1].children";
    const std::vector<Case> cases = {
        {"UnknownTask", "[0]", "unknown type 'NoSuchTask'"},
        {"ActionWithChildren", "[0].children", "an action or conditional has no children"},
        {"DecoratorTwoChildren", "[1].children", "a decorator has exactly one child, found 2"},
        {"NullChild", "[3]", "a child cannot be null"},
        {"MissingVariable", "[2].speed.name", "the tree has no variable 'Sped'"},
        {"WrongVariableType", "[2].speed.name", "variable 'Path' is a SharedIntList, not a SharedFloat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto original = engine::Resources::Load<engine::Template>(c.file);
        // The template itself must load even with bad tree data, as the error is expected from
        // Instantiate. A null here ends the test, so later cases are not tried.
        ASSERT_NE(original, nullptr);
        try {
            engine::Instantiate(original);
            // Reached when nothing was thrown; without it, data wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "the bad data was read";
        } catch (const engine::AssetFormatError& e) {
            EXPECT_NE(e.File().find(c.file), std::string::npos) << e.File();
            EXPECT_EQ(e.ObjectPath(), "Enemy");
            EXPECT_NE(e.Field().find(work + c.field), std::string::npos) << e.Field();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace behaviour_test
