/*
 * Checks how a group spreads its items over a fixed set of rows, by building groups of named
 * transforms, running UpdateItemPositions and reading the rows back as text. Items start under the
 * root and are moved into the rows, so an emptied root shows that each one was placed. Names are
 * numbers in the starting order, so an expected string tells both which row an item went to and
 * its place there.
 */
#include "view/layouts/MultilineGroup.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class MultilineGroupTest : public engine::test::EngineTest {
protected:
    // A group with `rows` rows and `items` items named "1".."n" under its root.
    MultilineGroup* Make(int rows, int items, int maxItems = 4, int minItems = 2) {
        engine::SceneObject* object = engine::SceneObject::Create("Group");
        auto* group = object->AddComponent<MultilineGroup>();
        // The root and the rows are siblings under the group, so moving an item to a row takes it
        // out of the root's children.
        group->_Root = Child("Root", object->GetTransform());
        for (int r = 0; r < rows; ++r)
            group->groups.emplace_back(Child("Row" + std::to_string(r), object->GetTransform()));
        for (int i = 1; i <= items; ++i) Child(std::to_string(i), group->Root());
        group->maxItemsOnLine = maxItems;
        group->minItemsOnLine = minItems;
        return group;
    }
    static engine::Transform* Child(const std::string& name, engine::Transform* parent) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform()->SetParent(parent, false);
        return child->GetTransform();
    }
    // Per row: the names of its items, or "hidden".
    static std::vector<std::string> Rows(const MultilineGroup& group) {
        std::vector<std::string> rows;
        for (const auto& row : group.groups) {
            // Tested before the children are read: a hidden row reports no items even if it has
            // some, while a shown row without items gives an empty string.
            if (!row.Get()->GetSceneObject()->ActiveSelf()) {
                rows.emplace_back("hidden");
                continue;
            }
            std::string names;
            for (std::size_t i = 0; i < row.Get()->ChildCount(); ++i)
                names += (i ? "," : "") + row.Get()->GetChild(i)->GetSceneObject()->Name();
            rows.push_back(names);
        }
        return rows;
    }
};

TEST_F(MultilineGroupTest, SpreadsTheItemsOverTheRowsAndTopsUpTheLastLine) {
    struct Case {
        int rows, items, maxItems, minItems;
        std::vector<std::string> expected;
    };
    // Nine items at four a line would leave 4, 4 and 1. The last line is below the minimum of 2,
    // so it takes the last item of the line before, which lands behind its own: "9,8". Five items
    // with maximum and minimum 3 leave 3 and 2; taking one would cut the first line to 2, so
    // nothing is moved.
    const std::vector<Case> cases = {
        {3, 9, 4, 2, {"1,2,3,4", "5,6,7", "9,8"}},
        {3, 4, 4, 2, {"1,2,3,4", "hidden", "hidden"}},
        {3, 5, 4, 2, {"1,2,3", "5,4", "hidden"}},
        // The line before may not go down to the minimum: the last line stays short.
        {2, 5, 3, 3, {"1,2,3", "4,5"}},
        {3, 8, 4, 2, {"1,2,3,4", "5,6,7,8", "hidden"}},
        // No items: the first row is shown, empty.
        {2, 0, 4, 2, {"", "hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items on " + std::to_string(c.rows) + " rows");
        MultilineGroup* group = Make(c.rows, c.items, c.maxItems, c.minItems);
        group->UpdateItemPositions();
        EXPECT_EQ(Rows(*group), c.expected);
        EXPECT_EQ(group->Root()->ChildCount(), 0u);
    }
}

TEST_F(MultilineGroupTest, WithTooFewRowsEveryRowStaysHiddenAndNothingMoves) {
    // Two rows of 4 hold 8 of the 9 items, one too few; a maximum of 0 leaves no room at all and
    // must be handled the same way.
    for (int maxItems : {4, 0}) {
        SCOPED_TRACE(maxItems);
        MultilineGroup* group = Make(2, 9, maxItems);
        engine::Transform* first = group->Root()->GetChild(0);
        // A position no layout here would give, so that a moved item is noticed.
        first->SetPosition(engine::Vector3(7, 8, 0));
        group->UpdateItemPositions();
        EXPECT_EQ(Rows(*group), (std::vector<std::string>{"hidden", "hidden"}));
        EXPECT_EQ(group->Root()->ChildCount(), 9u);
        EXPECT_EQ(first->Position(), engine::Vector3(7, 8, 0));
    }
}

TEST_F(MultilineGroupTest, ItemsAlreadyInRowsAreSpreadAgainAndItemsLeftOutOfLayoutStay) {
    MultilineGroup* group = Make(3, 5);
    group->UpdateItemPositions();
    ASSERT_EQ(Rows(*group), (std::vector<std::string>{"1,2,3", "5,4", "hidden"}));

    // Two more items arrive under the root, one of them left out of layouts.
    Child("6", group->Root());
    // The badge goes straight into the second row, behind items 5 and 4.
    engine::Transform* badge = Child("Badge", group->groups[1].Get());
    badge->GetSceneObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    std::vector<std::string> names;
    for (engine::Transform* item : group->GetAllChildren()) names.push_back(item->GetSceneObject()->Name());
    // Items still under the root come first, then those in the rows, row by row. That is why the
    // newcomer 6 leads the next spread, and the badge is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"6", "1", "2", "3", "5", "4"}));

    group->UpdateItemPositions();
    // Six items give 4 and 2, which meets the minimum, so no item is taken back. The badge neither
    // moves nor counts towards the line; it comes first because 5 and 4 were added again behind
    // it.
    EXPECT_EQ(Rows(*group), (std::vector<std::string>{"6,1,2,3", "Badge,5,4", "hidden"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
