/*
 * Checks PriorityList, which puts each added item at its sorted place, together with the base
 * classes that give items their comparison and the pooled TempPriorityList and TempList. Small
 * item types supply integer, float, untyped and failing comparisons, and helpers copy a list into
 * a vector to compare it whole. Each pool test begins by clearing its pool: handles give their
 * list back when they are destroyed, and lists left by another test would change the counts and
 * addresses.
 */
#include "core/data/PriorityList.h"
#include "core/data/AFloatPriorityItem.h"
#include "core/data/AIntPriorityItem.h"
#include "core/data/IntPriorityList.h"
#include "core/data/TempList.h"
#include "core/data/TempPriorityList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::IComparable;

// An integer item that remembers its name, so the order among equal priorities can be read.
class Item : public quarnis::AIntPriorityItem<Item> {
public:
    Item(int priority, std::string name) : _priority(priority), _name(std::move(name)) {}
    // Fixed at construction, so the place of an item in a sorted list cannot become wrong later.
    int ItemPriority() const override { return _priority; }
    const std::string& Name() const { return _name; }

private:
    int _priority;
    std::string _name;
};

class FloatItem : public quarnis::AFloatPriorityItem<FloatItem> {
public:
    explicit FloatItem(float priority) : _priority(priority) {}
    float ItemPriority() const override { return _priority; }

private:
    float _priority;
};

// Answers 1 to everything, so a comparison that asked this side would not give the 0 that the test
// expects.
class Unrelated : public IComparable<> {
public:
    int CompareTo(const IComparable<>*) const override { return 1; }
};

// A value whose comparison fails for one marked value.
struct Fragile {
    int value;
    // Fails if either side is marked, so it does not matter which operand the list puts first.
    // Past the check both values are non-negative and the difference cannot overflow.
    int CompareTo(const Fragile& other) const {
        if (value < 0 || other.value < 0) throw std::runtime_error("cannot compare");
        return value - other.value;
    }
    friend bool operator==(const Fragile&, const Fragile&) = default;
};

template <class List>
std::vector<int> Values(const List& list) {
    return {list.begin(), list.end()};
}

std::vector<std::string> Names(const quarnis::PriorityList<const Item*>& list) {
    std::vector<std::string> out;
    for (const Item* item : list) out.push_back(item->Name());
    return out;
}

TEST(PriorityList, AddKeepsAscendingOrder) {
    quarnis::PriorityList<int> list;
    list.Add(3);
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
}

TEST(PriorityList, InsertFailsAndLeavesTheListUnchanged) {
    quarnis::PriorityList<int> list{3, 1, 2};
    try {
        // A position chosen by the caller could break the order, so Insert is refused and the list
        // stays as it was.
        list.Insert(0, 7);
        FAIL() << "Insert must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Insert not allowed in PriorityList!");
    }
    EXPECT_THROW(list.InsertRange(1, std::vector<int>{4, 5}), std::logic_error);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
}

TEST(PriorityList, EqualPriorityLandsWhereTheSearchFirstMeetsAnEqual) {
    const Item a(1, "a"), b(5, "b"), c(5, "c"), d(5, "d"), e(9, "e"), n(5, "new");
    quarnis::PriorityList<const Item*> list{&a, &b, &c, &d, &e};
    // Built by Add, the three 5s already sit in the order the search gave them; the new one is
    // probed against position 2 and lands there.
    const std::vector<std::string> before = Names(list);
    list.Add(&n);
    // Derived from the recorded order, so the test fixes the place of the new item without fixing
    // how b, c and d ended up among themselves.
    std::vector<std::string> expected = before;
    expected.insert(expected.begin() + 2, "new");
    EXPECT_EQ(Names(list), expected);

    const Item old(4, "old"), same(4, "same");
    quarnis::PriorityList<const Item*> single{&old};
    // With one item the search meets the equal at index 0 at once, and the newcomer goes in front
    // of it. Equal priorities are therefore not served in the order they were added.
    single.Add(&same);
    EXPECT_EQ(Names(single), (std::vector<std::string>{"same", "old"}));
}

TEST(PriorityList, AddRangeAndSequenceConstructorMatchOneByOneAdds) {
    // Negative values, a zero and the pair of 5s are mixed so that sorting once and inserting one
    // by one have to agree on duplicates too.
    const std::vector<int> unsorted{8, -2, 5, 5, 0, 13, -7, 3};
    quarnis::PriorityList<int> oneByOne;
    for (int v : unsorted) oneByOne.Add(v);
    quarnis::PriorityList<int> ranged;
    ranged.AddRange(unsorted);
    const quarnis::PriorityList<int> built(unsorted);
    EXPECT_EQ(Values(ranged), Values(oneByOne));
    EXPECT_EQ(Values(built), (std::vector<int>{-7, -2, 0, 3, 5, 5, 8, 13}));
    EXPECT_EQ(built.Count(), static_cast<int>(unsorted.size()));
    // An empty source must not reserve any storage.
    EXPECT_EQ(quarnis::PriorityList<int>(std::vector<int>{}).Capacity(), 0);
}

TEST(PriorityList, FailingComparisonLeavesTheListUnchanged) {
    quarnis::PriorityList<Fragile> list{Fragile{1}, Fragile{4}};
    // The comparison throws while the place is still being looked for, so nothing has been moved
    // and both items remain.
    EXPECT_THROW(list.Add(Fragile{-1}), std::runtime_error);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].value, 1);
    EXPECT_EQ(list[1].value, 4);
}

TEST(PriorityList, NullItemsAreRefused) {
    quarnis::PriorityList<const Item*> list;
    EXPECT_THROW(list.Add(nullptr), std::invalid_argument);
    EXPECT_EQ(list.Count(), 0);
}

TEST(PriorityList, OrdinaryListOperations) {
    quarnis::PriorityList<int> list{4, 2, 9, 2};
    // The index is that in the sorted order 2, 2, 4, 9, not the position 2 at which 9 was given.
    EXPECT_EQ(list.IndexOf(9), 3);
    EXPECT_EQ(list.IndexOf(7), -1);
    // Takes out one of the two 2s; the other is still there in the check below.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 9}));
    list.RemoveAt(0);
    EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
    EXPECT_TRUE(list.Contains(9));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PriorityItem, IntItemComparesAnotherKindAsEqual) {
    const Item low(1, "low"), high(7, "high");
    const Unrelated other;
    EXPECT_LT(low.CompareTo(high), 0);
    // The cast picks the untyped overload, which has to find out by itself that the argument is an
    // Item.
    EXPECT_GT(high.CompareTo(static_cast<const IComparable<>*>(&low)), 0);
    // Another kind of item and a null pointer count as equal and raise no error, so this overload
    // cannot be used to tell them apart.
    EXPECT_EQ(low.CompareTo(static_cast<const IComparable<>*>(&other)), 0);
    EXPECT_EQ(low.CompareTo(static_cast<const IComparable<>*>(nullptr)), 0);
}

TEST(PriorityItem, FloatNaNSortsBeforeEveryNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FloatItem minusInf(-std::numeric_limits<float>::infinity()), zero(0), nanItem(nan), nanToo(nan);
    quarnis::PriorityList<FloatItem*> list{&zero, &minusInf};
    // NaN is neither less nor greater than any number under the built-in operators, so without a
    // rule of its own it would have no fixed place. It sorts even before minus infinity, and two
    // NaNs are equal.
    list.Add(&nanItem);
    EXPECT_EQ(list[0], &nanItem);
    EXPECT_EQ(list[1], &minusInf);
    EXPECT_EQ(nanItem.CompareTo(nanToo), 0);
    EXPECT_EQ(zero.CompareTo(static_cast<const IComparable<>*>(&nanItem)), 1);
}

// An item that only knows the untyped ordering.
class Untyped : public quarnis::IPriorityItem<> {
public:
    explicit Untyped(int rank) : rank(rank) {}
    // Something that is not an Untyped, null included, sorts after this item.
    int CompareTo(const IComparable<>* obj) const override {
        const auto* other = dynamic_cast<const Untyped*>(obj);
        return other == nullptr ? -1 : rank - other->rank;
    }
    int rank;
};

TEST(PriorityList, ItemsWithoutATypedOrderingUseTheUntypedOne) {
    Untyped a(3), b(1), c(2);
    // The list holds pointers but compares the items behind them, so their addresses have no
    // influence on the order.
    quarnis::PriorityList<const Untyped*> list{&a, &b, &c};
    std::vector<int> ranks;
    for (const Untyped* item : list) ranks.push_back(item->rank);
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));
}

TEST(IntPriorityList, SortsItemsByTheirPriority) {
    auto a = std::make_shared<Item>(30, "a");
    auto b = std::make_shared<Item>(-4, "b");
    auto c = std::make_shared<Item>(12, "c");
    quarnis::IntPriorityList<std::shared_ptr<Item>> list{a, b, c};
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "c", "a"}));
}

TEST(TempPriorityList, ListsAreReusedEmptyAndAddSortedThroughTheCollectionInterface) {
    using Temp = quarnis::TempPriorityList<int>;
    // The pool is shared by all lists of this type, so it has to be empty for the count and the
    // address check below to mean anything.
    Temp::Pool().Clear();
    const Temp* first = nullptr;
    {
        auto list = Temp::GetList();
        first = list.get();
        quarnis::ITempCollection<int>& collection = *list;
        // Adding through the interface must also insert at the sorted place; a plain append would
        // leave 5 before 1.
        collection.Add(5);
        collection.Add(1);
        EXPECT_EQ(Values(*list), (std::vector<int>{1, 5}));
        EXPECT_EQ(list->MaxCount, 254);
    }
    // The handle died with the block above, which gave the list back.
    EXPECT_EQ(Temp::Pool().CachedCount(), 1u);
    auto again = Temp::GetList(std::vector<int>{3, 2});
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(Values(*again), (std::vector<int>{2, 3}));
    // again still holds the pooled list, so this must be another one. The number is a capacity and
    // adds no items.
    auto sized = Temp::GetList(40);
    EXPECT_GE(sized->Capacity(), 40);
    EXPECT_EQ(sized->Count(), 0);
}

TEST(TempPriorityList, IsDisposedAndReturnedWhenTheOperationThrows) {
    using Temp = quarnis::TempPriorityList<int>;
    Temp::Pool().Clear();
    try {
        auto list = Temp::GetList(std::vector<int>{1, 2});
        // Unwinding destroys the handle before the catch block is entered, so an exception cannot
        // keep the list out of the pool.
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    ASSERT_EQ(Temp::Pool().CachedCount(), 1u);
    EXPECT_EQ(Temp::GetList()->Count(), 0);
}

TEST(TempPriorityList, OversizedListsAreNotCached) {
    using Temp = quarnis::TempPriorityList<int>;
    Temp::Pool().Clear();
    { auto big = Temp::GetList(1000); }
    // The list was empty, so it is its capacity of 1000 that is too large to be kept.
    EXPECT_EQ(Temp::Pool().CachedCount(), 0u);
    // All twelve handles are held at the same time to force twelve separate lists; taken one after
    // another, they would reuse a single one. On release the pool keeps ten.
    std::vector<Temp::Handle> held;
    for (int i = 0; i < 12; ++i) held.push_back(Temp::GetList());
    held.clear();
    EXPECT_EQ(Temp::Pool().CachedCount(), 10u);
}

TEST(TempList, HandsOutAnEmptyReusedList) {
    using Temp = quarnis::TempList<int>;
    Temp::Pool().Clear();
    const Temp* first = nullptr;
    {
        auto list = Temp::Get();
        first = list.get();
        list->Add(3);
        // Goes past Add to the container itself, so the list must also be emptied of items that
        // were put in this way.
        list->Items().push_back(4);
    }
    auto again = Temp::Get();
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(again->Items().empty());
}

} // namespace QUARNIS_FILE_SCOPE
