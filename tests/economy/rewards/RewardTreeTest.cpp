/*
 * Checks how reward trees are copied, wrapped, flattened, searched and reset, and how definition
 * searches, the comparer and the filters answer for them. The trees are built from the Leaf, Multi
 * and TestHolder doubles. Expected lists are compared by shared pointer, so one assertion proves
 * both the order and the identity of the nodes. Null children, null lists and empty composites
 * appear among the inputs. The fixture adds no members of its own, so each test builds the nodes
 * it needs.
 */
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/MultiRewardFilter.h"
#include "economy/rewards/RewardComparer.h"
#include "economy/rewards/RewardFilterDefinition.h"
#include "economy/rewards/RewardFilterDefinitionHolder.h"
#include "economy/rewards/RewardUtils.h"

#include "economy/records/MultiRewardInstance.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;

class RewardTrees : public engine::test::EngineTest {};

TEST_F(RewardTrees, ACopyOfAMultiInstanceCopiesEveryChildIntoANewList) {
    auto leaf = Leaf("a", true);
    auto inner = Multi({Leaf("b")});
    // The null child must survive as a slot: the copy still has three entries, so an index means
    // the same child in the copy and in the source.
    auto tree = Multi({leaf, inner, nullptr}, true);
    auto copy = std::dynamic_pointer_cast<MultiRewardInstance>(tree->GetCopy(false));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsClaimed());
    // This compares the list pointers, not their contents. With one shared list, an AddReward on
    // the copy would also change the source.
    EXPECT_NE(copy->Rewards(), tree->Rewards());
    ASSERT_EQ(copy->Rewards()->size(), 3u);
    auto copiedLeaf = std::dynamic_pointer_cast<TestLeaf>((*copy->Rewards())[0]);
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_NE(copiedLeaf, leaf);
    EXPECT_TRUE(copiedLeaf->IsClaimed());
    EXPECT_NE((*copy->Rewards())[1], inner);
    EXPECT_EQ((*copy->Rewards())[2], nullptr);

    // The flattened copy must hold new nodes as well, so claiming its first entry leaves the
    // source leaf alone.
    auto flat = tree->GetFlattenCopy(false);
    ASSERT_EQ(flat->size(), 3u);
    EXPECT_NE((*flat)[0], leaf);
}

TEST_F(RewardTrees, TheConstructorsKeepShareOrStartTheList) {
    auto list = std::make_shared<RewardInstanceList>();
    // The instance keeps the pointer it is given, so a later change to the caller's list shows in
    // the instance too.
    EXPECT_EQ(MultiRewardInstance(list).Rewards(), list);
    auto multi = Multi({Leaf("a")});
    // Wrapping an existing multi shares its list instead of nesting the multi as a child.
    EXPECT_EQ(MultiRewardInstance(RewardPtr(multi)).Rewards(), multi->Rewards());
    EXPECT_TRUE(MultiRewardInstance(RewardPtr()).Rewards()->empty());
    MultiRewardInstance missing{std::shared_ptr<RewardInstanceList>()};
    auto a = Leaf("a");
    auto b = Leaf("b");
    // AddReward must cope with an instance built from a null list. It returns the instance it was
    // called on, so the chained calls put both leaves into one list, in call order.
    missing.AddReward(a).AddReward(b);
    ASSERT_NE(missing.Rewards(), nullptr);
    EXPECT_EQ(*missing.Rewards(), (RewardInstanceList{a, b}));
}

TEST_F(RewardTrees, FlatteningReturnsASingleLeafItselfAndEmptyForNothing) {
    auto leaf = Leaf("a");
    // Nesting that ends in one leaf collapses to that very object: no copy, and no multi around
    // it.
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(Multi({Multi({leaf})})), leaf);
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(std::make_shared<TestHolder>(Multi({leaf}))), leaf);
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(leaf), leaf);
    // Three ways to hold nothing: an empty list, a null list, and a composite of empty composites.
    // Each must give an EmptyRewardInstance, so the caller gets an object and not null.
    for (const RewardPtr& nothing :
         {RewardPtr(Multi({})), RewardPtr(std::make_shared<MultiRewardInstance>(std::shared_ptr<RewardInstanceList>())),
          RewardPtr(Multi({Multi({}), Multi({})}))}) {
        EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(RewardUtils::FlattenRewardInstance(nothing)), nullptr);
    }
    auto b = Leaf("b");
    auto claimedTree = Multi({Multi({leaf}), b}, true);
    auto flat = std::dynamic_pointer_cast<MultiRewardInstance>(RewardUtils::FlattenRewardInstance(claimedTree));
    ASSERT_NE(flat, nullptr);
    // The multi that flattening builds starts unclaimed although the source root was claimed. Its
    // entries are still the original leaves, so claiming one of them also marks it in the source
    // tree.
    EXPECT_FALSE(flat->IsClaimed());
    EXPECT_EQ(*flat->Rewards(), (RewardInstanceList{leaf, b}));
    // What counts is the number of leaves left after flattening, not the number of children. The
    // empty composite adds nothing, so one leaf remains and b itself comes back.
    EXPECT_EQ(RewardUtils::FlattenRewardInstance(Multi({Multi({}), b})), b);
}

TEST_F(RewardTrees, FlatteningToAListKeepsDepthFirstOrderThroughHolders) {
    auto a = Leaf("a");
    auto b = Leaf("b");
    auto empty = std::make_shared<EmptyRewardInstance>();
    // The inner multi gives a, the holder gives what it wraps, then b follows. An
    // EmptyRewardInstance counts as a leaf here and keeps its place in the list.
    auto list =
        RewardUtils::FlattenRewardInstanceToList(Multi({Multi({a}), std::make_shared<TestHolder>(empty), b}), nullptr);
    EXPECT_EQ(*list, (RewardInstanceList{a, empty, b}));
    // A null reward gives an empty list and not null, so the result can be walked without a check.
    EXPECT_TRUE(RewardUtils::FlattenRewardInstanceToList(nullptr, nullptr)->empty());
}

TEST_F(RewardTrees, ExtractingFindsChildrenBeforeParentsWithinTheDepthAndSkipsFilteredTypes) {
    auto a = Leaf("a");
    auto b = Leaf("b");
    auto inner = Multi({a});
    auto outer = Multi({inner, b});
    auto multis = RewardUtils::ExtractRewardInstanceType<MultiRewardInstance>(outer, nullptr);
    ASSERT_NE(multis, nullptr);
    // The search starts at outer, yet inner is listed first, because a node is added after its
    // children.
    EXPECT_EQ(*multis, (std::vector<std::shared_ptr<MultiRewardInstance>>{inner, outer}));

    auto leaves = RewardUtils::ExtractRewardInstanceType<TestLeaf>(outer, nullptr);
    EXPECT_EQ(*leaves, (std::vector<std::shared_ptr<TestLeaf>>{a, b}));
    // Depth 1 reaches the direct children of outer. b is one step down and is found; a is two
    // steps down, inside inner, and is not.
    auto shallow = RewardUtils::ExtractRewardInstanceType<TestLeaf>(outer, 1, nullptr);
    EXPECT_EQ(*shallow, (std::vector<std::shared_ptr<TestLeaf>>{b}));
    // Depth 0 looks at the start node alone, and outer is no TestLeaf. No match is reported as
    // null, not as an empty list, so callers must test the pointer before using it.
    EXPECT_EQ(RewardUtils::ExtractRewardInstanceType<TestLeaf>(outer, 0, nullptr), nullptr);
    // The same depth of 0 finds both leaves when outer sits inside a holder, so the limit does not
    // cut off what a holder wraps.
    auto throughHolder =
        RewardUtils::ExtractRewardInstanceType<TestLeaf>(std::make_shared<TestHolder>(outer), 0, nullptr);
    EXPECT_EQ(throughHolder->size(), 2u);

    // A filtered type is skipped with everything below it. The root is itself a
    // MultiRewardInstance, so the walk ends there, neither a nor b is reached, and the result is
    // null.
    auto filtered = RewardUtils::FilteredExtractRewardInstanceType<TestLeaf>(
        Multi({Multi({a}), b}), nullptr, {std::type_index(typeid(MultiRewardInstance))});
    EXPECT_EQ(filtered, nullptr);
}

TEST_F(RewardTrees, ResettingClearsEveryFlagAndTheRootsLast) {
    // The root's flag is still set while its children are cleared.
    struct WatchedRoot : MultiRewardInstance {
        using MultiRewardInstance::MultiRewardInstance;
        void SetIsClaimed(bool value) override {
            // The first child is read before the base call clears the root, which records the
            // order ResetClaimedState worked in. Calls that pass true record nothing.
            if (!value) childrenClearedFirst = !(*Rewards())[0]->IsClaimed();
            MultiRewardInstance::SetIsClaimed(value);
        }
        // Starts as false, so the test also fails if the reset never goes through the override.
        bool childrenClearedFirst = false;
    };
    auto leaf = Leaf("a", true);
    auto inner = Multi({leaf}, true);
    auto root = std::make_shared<WatchedRoot>(std::make_shared<RewardInstanceList>(RewardInstanceList{inner}));
    // The qualified name skips virtual dispatch, so this setup step does not run the override.
    root->MultiRewardInstance::SetIsClaimed(true);
    RewardUtils::ResetClaimedState(root);
    EXPECT_FALSE(root->IsClaimed());
    EXPECT_FALSE(inner->IsClaimed());
    EXPECT_FALSE(leaf->IsClaimed());
    EXPECT_TRUE(root->childrenClearedFirst);
}

TEST_F(RewardTrees, DefinitionTypesAreFoundBreadthFirstDownToTheDepth) {
    auto a = std::make_shared<LeafDefinition>("A");
    auto b = std::make_shared<LeafDefinition>("B");
    auto c = std::make_shared<LeafDefinition>("C");
    auto nested =
        std::make_shared<MultiRewardDefinition>(std::make_shared<RewardDefinitionList>(RewardDefinitionList{c}));
    auto root = std::make_shared<MultiRewardDefinition>(
        std::make_shared<RewardDefinitionList>(RewardDefinitionList{nested, a, nullptr, b}));

    std::vector<std::shared_ptr<LeafDefinition>> found;
    // Depth 1 yields a and b, one step below the root, but not c, which is two steps down inside
    // nested. The null entry between a and b is stepped over.
    for (const auto& definition : RewardUtils::RewardDefinitionType<LeafDefinition>(root, 1))
        found.push_back(definition);
    EXPECT_EQ(found, (std::vector<std::shared_ptr<LeafDefinition>>{a, b}));

    auto enumerator = RewardUtils::RewardDefinitionType<LeafDefinition>(root, 2).GetEnumerator();
    std::vector<std::shared_ptr<LeafDefinition>> deeper;
    while (enumerator.MoveNext()) deeper.push_back(enumerator.Current());
    // c comes last although nested is the first child, because the level of a and b is finished
    // before the children of nested are visited.
    EXPECT_EQ(deeper, (std::vector<std::shared_ptr<LeafDefinition>>{a, b, c}));
    // After MoveNext has returned false, Current is null and no longer the last definition found.
    EXPECT_EQ(enumerator.Current(), nullptr);
    // Reset goes back to before the first match, so MoveNext is needed again before Current gives
    // a.
    enumerator.Reset();
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), a);
    // Dispose ends the walk early: b and c have not been visited again, yet MoveNext returns
    // false.
    enumerator.Dispose();
    EXPECT_FALSE(enumerator.MoveNext());

    std::vector<std::shared_ptr<MultiRewardDefinition>> multis;
    // The root is itself a candidate. Depth 0 yields it alone and leaves out nested, one step
    // down.
    for (const auto& definition : RewardUtils::RewardDefinitionType<MultiRewardDefinition>(root, 0))
        multis.push_back(definition);
    EXPECT_EQ(multis, (std::vector<std::shared_ptr<MultiRewardDefinition>>{root}));
}

TEST_F(RewardTrees, TheComparerHashesToZeroAndComparesEmptyInstancesAsEqual) {
    auto first = std::make_shared<EmptyRewardInstance>();
    auto second = std::make_shared<EmptyRewardInstance>();
    auto leaf = Leaf("a");
    EXPECT_TRUE(RewardComparer::Equals(first.get(), second.get()));
    EXPECT_FALSE(RewardComparer::Equals(first.get(), leaf.get()));
    // Other rewards are equal only as the same object: two leaves both made from "a" differ.
    EXPECT_FALSE(RewardComparer::Equals(leaf.get(), Leaf("a").get()));
    EXPECT_TRUE(RewardComparer::Equals(leaf.get(), leaf.get()));
    EXPECT_TRUE(RewardComparer::Equals(nullptr, nullptr));
    EXPECT_FALSE(RewardComparer::Equals(nullptr, leaf.get()));
    // Equal keys must have equal hashes, and two empty instances at different addresses are equal.
    // A constant hash keeps that rule without looking at the type.
    EXPECT_EQ(RewardComparer::GetHashCode(leaf.get()), 0);

    // The comparer serves as both the hash and the equality of the set. second is rejected as a
    // duplicate of first, which leaves first and leaf.
    std::unordered_set<RewardPtr, RewardComparer, RewardComparer> set;
    set.insert(first);
    set.insert(second);
    set.insert(leaf);
    EXPECT_EQ(set.size(), 2u);
}

// A filter with a fixed answer.
struct FixedFilter : IRewardFilter {
    explicit FixedFilter(bool answer) : answer(answer) {}
    bool Evaluate(const RewardPtr&) const override { return answer; }
    bool answer;
};

TEST_F(RewardTrees, FiltersCombineByAndOrAndRefuseAnUnknownOperation) {
    struct Case {
        MultiRewardFilter::Operation operation;
        std::vector<bool> answers;
        bool result;
    };
    // Without filters, And gives true and Or gives false, the neutral value of each operation. An
    // empty And filter therefore lets the reward through.
    const std::vector<Case> cases = {
        {MultiRewardFilter::Operation::And, {}, true},
        {MultiRewardFilter::Operation::Or, {}, false},
        {MultiRewardFilter::Operation::And, {true, false}, false},
        {MultiRewardFilter::Operation::Or, {false, true}, true},
        {MultiRewardFilter::Operation::And, {true, true}, true},
    };
    for (const Case& c : cases) {
        MultiRewardFilter filter;
        filter.operation = c.operation;
        for (bool answer : c.answers) filter.filters.push_back(std::make_shared<FixedFilter>(answer));
        EXPECT_EQ(filter.Evaluate(Leaf("a")), c.result);
    }
    // A missing filter counts as false.
    MultiRewardFilter withNull;
    withNull.filters = {nullptr};
    EXPECT_FALSE(withNull.Evaluate(Leaf("a")));
    withNull.operation = MultiRewardFilter::Operation::Or;
    // Or must go on past the null entry to the true answer behind it.
    withNull.filters.push_back(std::make_shared<FixedFilter>(true));
    EXPECT_TRUE(withNull.Evaluate(Leaf("a")));

    MultiRewardFilter unknown;
    // The filter list is empty, so the exception can come only from the operation value and not
    // from an answer.
    unknown.operation = static_cast<MultiRewardFilter::Operation>(2);
    EXPECT_THROW(unknown.Evaluate(Leaf("a")), std::out_of_range);
}

TEST_F(RewardTrees, AFilterAssetAnswersItsDefaultWithoutAFilterAndAHolderNeedsItsAsset) {
    auto asset = engine::Asset::CreateInstance<RewardFilterDefinition>();
    asset->defaultValue = true;
    RewardFilterDefinitionHolder holder;
    holder.definition = asset;
    EXPECT_TRUE(holder.Evaluate(Leaf("a")));
    // A filter, once set, overrides the default: defaultValue is still true, yet the answer turns
    // false. The holder was given the asset before this change, so it must read the asset at each
    // call.
    asset->filter = std::make_shared<FixedFilter>(false);
    EXPECT_FALSE(holder.Evaluate(Leaf("a")));

    RewardFilterDefinitionHolder missing;
    // The exception is caught by hand because its message is checked too: it must name the holder
    // type. FAIL ends the test if nothing is thrown.
    try {
        missing.Evaluate(Leaf("a"));
        FAIL() << "a holder without its asset evaluated";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("RewardFilterDefinitionHolder"), std::string::npos);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
