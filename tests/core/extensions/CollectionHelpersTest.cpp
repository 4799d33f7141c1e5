/*
 * Checks helpers for lists, arrays, maps and owned containers. Some change the container they are
 * given and some return a new one, and the tests check the source afterwards where that matters.
 * Two classes are both called ListExtensions, so the aliases GameLists and FrameworkLists keep
 * them apart. Lists of pointers are compared by address, and the pointed-to objects are not
 * touched.
 */
#include "core/extensions/ArrayHelper.h"
#include "core/extensions/CollectionHelper.h"
#include "core/extensions/CollectionUtils.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/HelpersListExtensions.h"
#include "core/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <queue>
#include <stdexcept>
#include <string>
#include <vector>

using quarnis::Utils::DictionaryExtensions;
using quarnis::Vanto::Core::Utils::CollectionUtils;
using quarnis::Vanto::Utils::Helpers::ArrayHelper;
using quarnis::Vanto::Utils::Helpers::CollectionHelper;
using quarnis::Vanto::Utils::Helpers::ListHelper;
using GameLists = quarnis::Utils::ListExtensions;
using FrameworkLists = quarnis::Vanto::Utils::Helpers::ListExtensions;

TEST(CollectionUtils, IndexOfAndEmptiness) {
    const std::list<std::string> names{"a", "b", "b"};
    // With duplicates the first position counts: "b" is at 1 and 2, and 1 is returned.
    EXPECT_EQ(CollectionUtils::IndexOf(names, std::string("b")), 1);
    EXPECT_EQ(CollectionUtils::IndexOf(names, std::string("z")), -1);
    // A typed null pointer is needed, as a bare nullptr would not tell the template which
    // container is meant.
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(none));
    EXPECT_TRUE(CollectionUtils::IsNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionUtils::IsNullOrEmpty(&names));
}

TEST(CollectionUtils, IsOrderedAllowsEqualNeighbours) {
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<int>{1, 1, 2}));
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::vector<int>{2, 1}));
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<int>{}));
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<int>{9}));
    // A callable with two arguments is a comparison, negative when the first belongs before the
    // second. Here 3 before 2 gives -1, so falling order counts as ordered.
    const auto descending = [](int a, int b) { return b - a; };
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::list<int>{3, 2, 2, 1}, descending));
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::list<int>{3, 4}, descending));
    // A callable with one argument gives a sort key. The lengths 1, 2, 3 are rising although the
    // strings themselves fall alphabetically.
    const auto length = [](const std::string& s) { return s.size(); };
    EXPECT_TRUE(CollectionUtils::IsOrdered(std::vector<std::string>{"z", "yy", "aaa"}, length));
    EXPECT_FALSE(CollectionUtils::IsOrdered(std::vector<std::string>{"yy", "z"}, length));
}

TEST(CollectionHelper, ClearOrCreateNewReusesOrMakes) {
    // The pointer is passed by reference, so an empty one is filled with a new container that the
    // caller then owns.
    std::unique_ptr<std::vector<int>> none;
    EXPECT_TRUE(CollectionHelper::ClearOrCreateNew(none).empty());
    ASSERT_NE(none, nullptr);

    auto existing = std::make_shared<std::map<int, int>>(std::map<int, int>{{1, 2}});
    const auto* address = existing.get();
    // The same address shows that the container was emptied in place, so other owners of the
    // shared pointer see it empty too.
    EXPECT_EQ(&CollectionHelper::ClearOrCreateNew(existing), address);
    EXPECT_TRUE(existing->empty());

    // std::queue has no clear(), so the helper needs another way to empty it.
    auto queue = std::make_unique<std::queue<int>>();
    queue->push(1);
    EXPECT_TRUE(CollectionHelper::ClearOrCreateNew(queue).empty());
}

TEST(ArrayHelper, AppendPrependConcat) {
    const std::vector<int> a{1, 2};
    EXPECT_EQ(ArrayHelper::AppendToArray(a, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayHelper::PrependToArray(a, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ArrayHelper::ConcatArrays(a, std::vector<int>{7}), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
}

TEST(ListHelper, RemoveUnionOneOccurrenceOrAll) {
    int a = 0, b = 0, c = 0, x = 0, y = 0;
    std::vector<int*> src{&a, &b, &a, &c};
    // Takes out one occurrence for each listed pointer: the first &a goes, the second stays.
    EXPECT_EQ(ListHelper::RemoveUnion(src, std::vector<int*>{&a}), 1);
    EXPECT_EQ(src, (std::vector<int*>{&b, &a, &c}));

    std::vector<int*> all{&a, &b, &a, &c};
    // Removes every occurrence: two of &a and one of &b make 3. The absent &x and &y add nothing
    // to the count.
    EXPECT_EQ(FrameworkLists::RemoveUnion(all, std::vector<int*>{&a, &b, &x, &y}), 3);
    EXPECT_EQ(all, (std::vector<int*>{&c}));

    std::vector<int*> withNull{nullptr, &a, &b};
    // Null entries in the source are removed and counted as well, so the result is 2 for one
    // listed pointer.
    EXPECT_EQ(ListHelper::RemoveUnion(withNull, std::vector<int*>{&b}), 2);
    EXPECT_EQ(withNull, (std::vector<int*>{&a}));

    std::vector<int*> untouched{nullptr};
    // With nothing to remove the source is left alone, including its null entry.
    EXPECT_EQ(ListHelper::RemoveUnion(untouched, std::vector<int*>{}), 0);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST(FrameworkListExtensions, SetCountAndInvokeAll) {
    std::vector<std::string> list{"x"};
    FrameworkLists::SetCount(list, 3);
    // Growing adds default values at the end; shrinking, as below, cuts from the end.
    EXPECT_EQ(list, (std::vector<std::string>{"x", "", ""}));
    FrameworkLists::SetCount(list, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"x"}));

    std::vector<int> calls;
    // Covers an empty function, which is skipped, and one that throws, which ends the run: the
    // exception reaches the caller and the last action is not called.
    std::vector<std::function<void()>> actions{[&] { calls.push_back(1); }, nullptr, [&] { calls.push_back(2); },
                                               [] { throw std::runtime_error("stop"); }, [&] { calls.push_back(3); }};
    EXPECT_THROW(FrameworkLists::InvokeAll(&actions), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // A null list is accepted and does nothing.
    FrameworkLists::InvokeAll(nullptr);
}

TEST(GameListExtensions, IndexChecksAndResizing) {
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    EXPECT_FALSE(GameLists::HasIndex(empty, 0));
    EXPECT_FALSE(GameLists::HasIndex(three, -1));
    EXPECT_TRUE(GameLists::HasIndex(three, 2));
    EXPECT_FALSE(GameLists::HasIndex(three, 3));

    EXPECT_EQ(GameLists::GetResized(three, 1), (std::vector<int>{1}));
    EXPECT_EQ(GameLists::GetResized(three, 5), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(three.size(), 3u);
    std::vector<int> list = three;
    // The count is signed, so a negative one can be refused here instead of turning into a huge
    // size.
    EXPECT_THROW(GameLists::Resize(list, -1), std::invalid_argument);

    std::unique_ptr<std::vector<int>> none;
    // The second argument is the capacity to reserve, not a size, so the new list is still empty.
    EXPECT_GE(GameLists::ClearOrCreate(none, 8).capacity(), 8u);
    auto owned = std::make_unique<std::vector<int>>(three);
    EXPECT_TRUE(GameLists::ClearOrCreate(owned, 0).empty());
}

TEST(GameListExtensions, CuttingIntoGrids) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    // The first index is the column and the second the row: item i goes to [i % 2][i / 2]. Five
    // items need three rows, the 5 at i = 4 lands in [0][2], and the unused cell [1][2] keeps the
    // default 0.
    const auto grid = GameLists::To2DArray(five, 2);
    ASSERT_EQ(grid.size(), 2u);
    ASSERT_EQ(grid[0].size(), 3u);
    EXPECT_EQ(grid[1][0], 2);
    EXPECT_EQ(grid[0][2], 5);
    EXPECT_EQ(grid[1][2], 0); // past the end
    EXPECT_THROW(GameLists::To2DArray(five, 0), std::invalid_argument);

    // Here the outer index is the row, the other way round from To2DArray, and the last row is
    // short instead of filled up.
    const auto rows = GameLists::To2DList(five, 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<int>{1, 2}));
    EXPECT_EQ(rows[2], (std::vector<int>{5}));
    EXPECT_TRUE(GameLists::To2DList(std::vector<int>{}, 3).empty());
}

TEST(DictionaryExtensions, ChangeKey) {
    std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    EXPECT_FALSE(DictionaryExtensions::ChangeKey(dict, std::string("z"), std::string("y")));
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // The new key already exists: its value 2 is overwritten by the 1 moved from "a", and one
    // entry remains. Callers who must keep the old value have to check first.
    EXPECT_TRUE(DictionaryExtensions::ChangeKey(dict, std::string("a"), std::string("b")));
    EXPECT_EQ(dict, (std::map<std::string, int>{{"b", 1}}));
    EXPECT_TRUE(DictionaryExtensions::ChangeKey(dict, std::string("b"), std::string("c")));
    EXPECT_EQ(dict, (std::map<std::string, int>{{"c", 1}}));
}
