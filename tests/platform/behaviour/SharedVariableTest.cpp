/*
 * Exercises shared fields, which either hold a variable of their own or follow one kept by a tree
 * or by the global table. The tests write through one side, field or owner, and read through the
 * other to see whether both still use the same variable. Binding checks name and type and throws
 * std::invalid_argument on a mismatch. The last test fills fields through the data reader instead
 * of by calls, to show that a second read starts from nothing.
 */
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/GlobalVariables.h"
#include "platform/behaviour/SharedTypes.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Json.h"
#include "engine/core/World.h"
#include "tests/platform/behaviour/TreeTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace behaviour_test {
namespace QUARNIS_FILE_SCOPE {

using namespace platform::behaviour;

TEST_F(TreeTest, BoundFieldReadsAndWritesTheTreeVariableUntilAPlainValueReplacesIt) {
    BehaviourTree* tree = MakeTree();
    tree->SetVariableValue("Speed", 1.0f);
    auto& reader = tree->SetRoot<SpeedReader>();
    // The tree variable has to exist with the field's type before this call, otherwise Bind
    // throws.
    tree->Bind(reader.speed, "Speed");
    EXPECT_TRUE(reader.speed.HasVariable());
    EXPECT_TRUE(reader.speed.IsBound());

    tree->SetVariableValue("Speed", 3.0f);
    EXPECT_EQ(reader.speed.Value(), 3.0f);
    reader.speed.SetValue(5.0f);
    EXPECT_EQ(tree->GetVariable<float>("Speed")->Value(), 5.0f);

    // Assignment differs from SetValue. SetValue(5) wrote through to the tree's variable, while
    // assigning 7 gives the field a separate variable, so the tree keeps 5 and its later 9 does
    // not reach the field.
    reader.speed = 7.0f;
    EXPECT_EQ(reader.speed.Value(), 7.0f);
    EXPECT_EQ(tree->GetVariable<float>("Speed")->Value(), 5.0f);
    EXPECT_TRUE(reader.speed.HasVariable());
    EXPECT_FALSE(reader.speed.IsBound());
    tree->SetVariableValue("Speed", 9.0f);
    EXPECT_EQ(reader.speed.Value(), 7.0f) << "the field no longer follows the tree's variable";
}

TEST_F(TreeTest, FieldStates) {
    SharedInt none;
    EXPECT_FALSE(none.HasVariable());
    EXPECT_FALSE(none.IsBound());
    EXPECT_EQ(none.Value(), 0);
    none.SetValue(4);
    EXPECT_TRUE(none.HasVariable()) << "writing a field without a variable gives it its own";
    EXPECT_FALSE(none.IsBound());
    EXPECT_EQ(none.Value(), 4);

    SharedInt own = 2;
    // The copy takes the link to the variable and not its value, so writing 8 through the copy
    // also replaces the 2 seen through the first field.
    SharedInt copy = own;
    copy.SetValue(8);
    EXPECT_EQ(own.Value(), 8) << "a copied field shares the variable";
}

TEST_F(TreeTest, BindingToAMissingVariableOrAnotherTypeIsRefused) {
    BehaviourTree* tree = MakeTree();
    // The int literal fixes the type of "Speed". After that a float field cannot bind to it and
    // 2.0f cannot be stored in it.
    tree->SetVariableValue("Speed", 1);
    SharedFloat field;
    EXPECT_THROW(tree->Bind(field, "Speed"), std::invalid_argument);
    EXPECT_THROW(tree->Bind(field, "Missing"), std::invalid_argument);
    EXPECT_THROW(tree->SetVariableValue("Speed", 2.0f), std::invalid_argument);
    EXPECT_THROW(tree->AddVariable(std::make_shared<VariableOf<int>>()), std::invalid_argument)
        << "a variable needs a name";
    // This variable has a name and the matching type, so what is refused here is the duplicate
    // name.
    auto second = std::make_shared<VariableOf<int>>();
    second->SetName("Speed");
    EXPECT_THROW(tree->AddVariable(second), std::invalid_argument);
    // A refused Bind leaves the field as it was, still without a variable.
    EXPECT_FALSE(field.HasVariable());
}

TEST_F(TreeTest, GlobalPlayerReadsTheObjectSetFromCode) {
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    // A global may be bound before it has a value, unlike a tree variable, which must already
    // exist. The early field sees the later value because both fields use the one global variable.
    SharedSceneObject early;
    early.BindGlobal("Player"); // before the run sets it
    GlobalVariables::SetValue("Player", engine::Ref<engine::SceneObject>(player));
    SharedSceneObject late;
    late.BindGlobal("Player");
    EXPECT_EQ(early.Value().Get(), player);
    EXPECT_EQ(late.Value().Get(), player);
    EXPECT_TRUE(late.IsBound());
    EXPECT_TRUE(late.IsGlobal());
    SharedFloat wrong;
    EXPECT_THROW(wrong.BindGlobal("Player"), std::invalid_argument);
    engine::World::Reset();
    EXPECT_EQ(GlobalVariables::Find("Player"), nullptr) << "globals go with the world";
}

// The smallest record the field reader can fill: Fields pairs the key "speed" with the field, so
// the JSON below needs no tree and no task.
struct SpeedHolder {
    SharedFloat speed;
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
    }
};

// Data read again into a field (a copy made from data, then data read over it) leaves nothing of what
// the field held before: no name, no binding and no variable unless the data gives a value.
TEST_F(TreeTest, ReadingAnUnboundFieldOverABoundOneDropsTheOldBindingAndVariable) {
    struct Case {
        const char* before;
        const char* after;
        bool hasVariable;
        float value;
    };
    // The first two cases start from a global binding, the third from a plain value of 4. An empty
    // object must clear either kind, and the 2 must land in a new variable.
    const Case cases[] = {
        {R"({"speed": {"name": "Pace", "global": true}})", R"({"speed": {}})", false, 0.0f},
        {R"({"speed": {"name": "Pace", "global": true}})", R"({"speed": {"value": 2}})", true, 2.0f},
        {R"({"speed": {"value": 4}})", R"({"speed": {}})", false, 0.0f},
    };
    // Serves as a witness: if the 2 of the second case were written through the old binding,
    // "Pace" would end as 2 and not 6.
    GlobalVariables::SetValue("Pace", 6.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.after);
        SpeedHolder holder;
        engine::FieldReader("memory").ReadRecord(holder, engine::Json::parse(c.before));
        ASSERT_TRUE(holder.speed.HasVariable());
        // The second read must go into the same holder, since a new one could not show leftovers.
        engine::FieldReader("memory").ReadRecord(holder, engine::Json::parse(c.after));
        EXPECT_EQ(holder.speed.Name(), "");
        EXPECT_FALSE(holder.speed.IsBound());
        EXPECT_FALSE(holder.speed.IsGlobal());
        EXPECT_EQ(holder.speed.HasVariable(), c.hasVariable);
        EXPECT_EQ(holder.speed.Value(), c.value);
    }
    EXPECT_EQ(GlobalVariables::Get<float>("Pace")->Value(), 6.0f) << "the global is left alone";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace behaviour_test
