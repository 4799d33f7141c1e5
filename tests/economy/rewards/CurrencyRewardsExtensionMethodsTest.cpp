/*
 * Exercises the helpers that work on whole trees of rewards: summing, merging into a running
 * total, scaling, searching, animating and rolling. The trees are built from leaves and nested
 * multi instances, passed to one helper, and then compared as short text or by pointer where it
 * matters that a leaf was reused. Two pieces of state travel with a leaf and must survive the
 * helpers: its claimed flag, which stops a second grant, and its change entry, which ties it to a
 * pocket for display.
 */
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyRewardFilter.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/RandomMode.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/Wallet.h"

#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/data/SInt.h"

#include "engine/math/Vector3.h"
#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Ops = CurrencyRewardsExtensionMethods;
using IntPocket = ACurrencyPocketOf<int>;
using Currency = std::shared_ptr<ABaseCurrencyDefinition>;

// Returns the concrete type, so tests can read the value directly and still place the leaf in a
// list of rewards.
std::shared_ptr<CurrencyIntRewardInstance> Int(const Currency& currency, int value) {
    return std::make_shared<CurrencyIntRewardInstance>(currency, value);
}

// "Gold 5" for a gold leaf, the tag for a test leaf, "[...]" for a multi instance, "-" for none.
std::string Describe(const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward) return "-";
    if (const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(reward.get()))
        return leaf->CurrencyDefinition()->UniqueID() + " " + std::to_string(leaf->Value());
    if (const auto* leaf = dynamic_cast<const TestLeaf*>(reward.get())) return leaf->tag;
    if (dynamic_cast<const EmptyRewardInstance*>(reward.get())) return "empty";
    if (const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get())) {
        // The text is longer than one character only after a child was written, so the separator
        // is skipped before the first one. An empty multi instance, or one without a list, gives
        // "[]".
        std::string text = "[";
        if (multi->Rewards())
            for (const auto& child : *multi->Rewards()) text += (text.size() > 1 ? ", " : "") + Describe(child);
        return text + "]";
    }
    // Double leaves end up here as well, so a tree with Essence cannot be told apart by its text;
    // those tests cast instead.
    return "?";
}

class CurrencyRewardTrees : public CurrencyWorld {
protected:
    // Makes a new Gold pocket holding 0 on every call. Entries that are to be merged should share
    // one pocket, so keep the result.
    std::shared_ptr<CurrencyPocketInt> Pocket() {
        auto pocketSO = std::make_shared<CurrencyPocketIntSO>("Gold", Vanto::DataStructures::Protected::SInt(0));
        return std::make_shared<CurrencyPocketInt>(gold, pocketSO, nullptr);
    }
    static std::shared_ptr<CurrencyPocketChangeEntry<int>> Entry(const std::shared_ptr<CurrencyPocketInt>& pocket,
                                                                 int delta, int current) {
        return std::make_shared<CurrencyPocketChangeEntry<int>>(CurrencyChange<int>(delta, current), pocket);
    }
    // Dereferences the entry and casts by reference, so use it only on an int leaf that has an
    // entry; a wrong type throws std::bad_cast.
    const CurrencyChange<int>& ChangeOf(const ICurrencyRewardInstance& leaf) {
        return dynamic_cast<const CurrencyPocketChangeEntry<int>&>(*leaf.UpdateCurrencyDisplayValue()).CurrencyChange();
    }

    Currency gems = diamond;
};

TEST_F(CurrencyRewardTrees, SummingKeepsEachCurrencyOnceAtItsFirstPlace) {
    // Gold stands at places 0 and 3. The sum 5 + 7 goes to place 0 and place 3 disappears, while
    // the item between them keeps its position.
    RewardInstanceList list{Int(gold, 5), Leaf("item"), Int(gems, 2), Int(gold, 7)};
    Ops::SumUpCurrencyRewardInstances(&list);
    EXPECT_EQ(Describe(Multi(list)), "[Gold 12, item, Diamond 2]");

    RewardInstanceList one{Int(gold, 1)};
    // A list with a single entry is left as it is, and the null list in the next call is accepted
    // without effect.
    Ops::SumUpCurrencyRewardInstances(&one);
    Ops::SumUpCurrencyRewardInstances(nullptr);
    EXPECT_EQ(Describe(Multi(one)), "[Gold 1]");
}

TEST_F(CurrencyRewardTrees, MergingIntoATotalSumsCurrenciesDropsZeroesAndKeepsOtherLeaves) {
    MultiRewardInstance total;
    auto item = Leaf("item");
    // The children are added one by one and not as a nested multi instance; the zero amount of
    // Gold is dropped on the way.
    Ops::SimplifyAndAdd(total, Multi({Int(gold, 10), Int(gold, 0), item}));
    // Describe takes a shared pointer and the total lives on the stack, so a copy is described in
    // its place.
    EXPECT_EQ(Describe(total.GetCopy(false)), "[Gold 10, item]");
    EXPECT_EQ((*total.Rewards())[1], item); // the leaf itself, not a copy

    Ops::SimplifyAndAdd(total, Int(gold, 5));
    Ops::SimplifyAndAdd(total, nullptr);
    Ops::SimplifyAndAdd(total, std::make_shared<EmptyRewardInstance>());
    // After null and the empty instance, which add nothing, a negative amount is not added either,
    // so no Diamond shows up in the total.
    Ops::SimplifyAndAdd(total, Int(gems, -3));
    EXPECT_EQ(Describe(total.GetCopy(false)), "[Gold 15, item]");
}

TEST_F(CurrencyRewardTrees, ATotalOfClaimedRewardsReadsClaimedAndIsNeverGrantedAgain) {
    // The wallet is given pointers into the store, so the store is declared first and outlives it.
    CurrencySO store;
    Wallet wallet("Global", store.GlobalWalletData, &store, Wallet::Definitions{});
    MultiRewardClaimer claimer(std::make_shared<WalletRewardClaimer>(&wallet, true));
    // The parameters hide the fixture's currencies of the same names, hence the explicit this. The
    // same holds below, once a local gold is declared.
    const auto room = [this](int gold, int gems) { return Multi({Int(this->gold, gold), Int(this->gems, gems)}); };
    MultiRewardInstance total;

    // Two rooms granted, then merged into the run's total.
    for (const auto& reward : {room(10, 1), room(5, 2)}) {
        ASSERT_TRUE(claimer.TryClaim(reward));
        // The claim comes before the merge, so the leaves arrive already claimed and the total can
        // take that state over.
        Ops::SimplifyAndAdd(total, reward);
    }
    EXPECT_EQ(Describe(total.GetCopy(false)), "[Gold 15, Diamond 3]");
    for (const auto& leaf : *total.Rewards()) EXPECT_TRUE(leaf->IsClaimed()) << Describe(leaf);
    const int gold = wallet.GetCurrencyPocket<int>(this->gold)->Value();
    // The return value is left unchecked on purpose of the next line: what counts is that the
    // pocket's value has not moved.
    claimer.TryClaim(std::shared_ptr<IRewardInstance>(total.GetCopy(false)));
    EXPECT_EQ(wallet.GetCurrencyPocket<int>(this->gold)->Value(), gold) << "the total was granted a second time";

    // An amount not granted yet stays apart, and only it is granted by a claim of the total.
    Ops::SimplifyAndAdd(total, Int(this->gold, 4));
    // Folding the new 4 into the claimed 15 would leave one flag for both: read as claimed, the 4
    // would be lost; as unclaimed, the 15 would be paid twice.
    ASSERT_EQ(Describe(total.GetCopy(false)), "[Gold 15, Diamond 3, Gold 4]");
    EXPECT_FALSE((*total.Rewards())[2]->IsClaimed());
    // One unclaimed leaf is enough to make the whole total read as unclaimed.
    EXPECT_FALSE(total.IsClaimed());
    auto copy = total.GetCopy(false);
    EXPECT_TRUE(claimer.TryClaim(copy));
    // The pocket rises by 4 and not by 19, so the claimer passed over the leaves that were already
    // claimed.
    EXPECT_EQ(wallet.GetCurrencyPocket<int>(this->gold)->Value(), gold + 4);
    wallet.Dispose();
}

TEST_F(CurrencyRewardTrees, IntSumsStopAtTheIntRangeInsteadOfWrapping) {
    const int max = std::numeric_limits<int>::max();
    MultiRewardInstance total;
    Ops::SimplifyAndAdd(total, Int(gold, 2147483000));
    // The true sum, 2147484000, is 353 above the largest int. Wrapping would turn a large reward
    // into a negative one.
    Ops::SimplifyAndAdd(total, Int(gold, 1000));
    EXPECT_EQ(Describe(total.GetCopy(false)), "[Gold 2147483647]");

    auto target = Int(gold, max - 1);
    // Reaching the limit still counts as a successful sum, so the result is true although part of
    // the amount is cut off.
    EXPECT_TRUE(Ops::TrySumUp(*target, *Int(gold, 10)));
    EXPECT_EQ(target->Value(), max);

    // The same limit must hold on each path that adds ints, so extraction and the in-place list
    // sum are tried as well.
    auto tree = Multi({Int(gold, max), Int(gold, 5)});
    auto sums = Ops::ExtractAndSumUpCurrencyInstances(tree, false, nullptr);
    ASSERT_EQ(sums->size(), 1u);
    EXPECT_EQ(sums->front()->CurrencyAmount()->GetValue<int>(), max);

    RewardInstanceList list{Int(gold, max), Int(gold, max)};
    Ops::SumUpCurrencyRewardInstances(&list);
    EXPECT_EQ(Describe(Multi(list)), "[Gold 2147483647]");
}

TEST_F(CurrencyRewardTrees, MultiplyingReachesNestedLevelsOnlyWhenAsked) {
    auto flat = Multi({Int(gold, 10), Multi({Int(gems, 3)})});
    // Without the nested flag only direct children are scaled: Gold goes from 10 to 20 and the
    // inner Diamond stays at 3.
    Ops::MultiplyCurrencies(flat, 2.0f, false);
    EXPECT_EQ(Describe(flat), "[Gold 20, [Diamond 3]]");

    // Diamond sits two multi instances below the root, so a helper that went down only one level
    // would miss it.
    auto nested = Multi({Int(gold, 10), Multi({Multi({Int(gems, 3)})})});
    Ops::MultiplyCurrencies(nested, 2.0f, true);
    EXPECT_EQ(Describe(nested), "[Gold 20, [[Diamond 6]]]");

    auto half = Int(gold, 5);
    Ops::MultiplyCurrencies(half, 1.5f, false);
    EXPECT_EQ(half->Value(), 8); // 7.5 to the even neighbour
}

TEST_F(CurrencyRewardTrees, AProductOutOfRangeThrowsBeforeAnyLeafChanges) {
    auto tree = Multi({Int(gold, 10), Int(gems, 2000000000)});
    // Gold alone would fit at 20, but 4000000000 Diamond does not fit an int. Gold must still read
    // 10 afterwards, so the products have to be checked before the first one is written.
    EXPECT_THROW(Ops::MultiplyCurrencies(tree, 2.0f, false), std::overflow_error);
    EXPECT_EQ(Describe(tree), "[Gold 10, Diamond 2000000000]");
}

TEST_F(CurrencyRewardTrees, ExtractionWithMarkingSumsIntoTheFirstLeafAndMarksTheTree) {
    auto first = Int(gold, 5);
    auto inner = Multi({Int(gold, 3), Int(gems, 1)});
    auto item = Leaf("item");
    auto tree = Multi({first, inner});
    auto sums = Ops::ExtractAndSumUpCurrencyInstances(tree, true, nullptr);
    ASSERT_EQ(sums->size(), 2u);
    // The sum is written into the tree's own leaf: first now holds 5 + 3 = 8. Marking therefore
    // changes the tree that was passed in.
    EXPECT_EQ((*sums)[0], first);
    EXPECT_EQ(Describe(Multi(RewardInstanceList(sums->begin(), sums->end()))), "[Gold 8, Diamond 1]");
    // The multi instances read as claimed once their leaves are; the merged Gold 3 is marked too,
    // or it could be granted again beside the 8.
    EXPECT_TRUE(tree->IsClaimed());
    EXPECT_TRUE(inner->IsClaimed());
    for (const auto& leaf : *inner->Rewards()) EXPECT_TRUE(leaf->IsClaimed());

    // Another leaf is neither collected nor marked, and keeps its multi instance unclaimed.
    auto mixed = Multi({Int(gold, 1), item});
    ASSERT_EQ(Ops::ExtractAndSumUpCurrencyInstances(mixed, true, nullptr)->size(), 1u);
    EXPECT_FALSE(item->IsClaimed());
    EXPECT_FALSE(mixed->IsClaimed());
    // A root that is no currency and has no children gives null, not an empty list, so callers
    // must check before asking for a size.
    EXPECT_EQ(Ops::ExtractAndSumUpCurrencyInstances(Leaf("x"), true, nullptr), nullptr);
}

TEST_F(CurrencyRewardTrees, SearchesFindLeavesDepthFirst) {
    auto inner = Int(gems, 4);
    auto tree = Multi({Leaf("item"), Multi({inner, Int(gold, 2)}), Int(gems, 9)});
    // The nested Diamond 4 comes before the later sibling Diamond 9, because a branch is searched
    // to its end before the next child.
    EXPECT_EQ(Ops::ExtractCurrencyRewardInstance(tree, gems), inner);
    EXPECT_EQ(Ops::ExtractCurrencyRewardInstance(tree, essence), nullptr);
    std::shared_ptr<ICurrencyRewardInstance> found;
    EXPECT_TRUE(Ops::TryExtractCurrencyRewardInstance(tree, gold, found));
    EXPECT_EQ(found->CurrencyAmount()->GetValue<int>(), 2);
    std::shared_ptr<CurrencyRewardInstance<double>> typed;
    // Gold is in the tree but as an int leaf, so the search for a double leaf fails and leaves the
    // output null.
    EXPECT_FALSE(Ops::TryExtractCurrencyRewardInstance<double>(tree, gold, typed));
    EXPECT_EQ(typed, nullptr);

    auto currencies = Ops::ExtractCurrencyDefinitions(tree, nullptr);
    // Currencies are listed once per leaf in search order, so Diamond appears twice; a caller who
    // needs a set must remove duplicates.
    EXPECT_EQ(*currencies, (Ops::CurrencyList{gems, gold, gems}));
    // The wanted list is not made unique: two Diamond leaves matched for each of two equal entries
    // give 4 results.
    EXPECT_EQ(Ops::ExtractSpecificCurrencyRewards(tree, {gems, gems}, nullptr)->size(), 4u);
}

TEST_F(CurrencyRewardTrees, AddingOntoALeafMovesItsChangeEntryByTheAmount) {
    auto pocket = Pocket();
    auto leaf = Int(gold, 2);
    leaf->SetUpdateCurrencyDisplayValue(Entry(pocket, 5, 15));
    MultiRewardInstance total;
    total.AddReward(Multi({leaf}));
    const CurrencyAmountInt three(gold, 3);
    // The leaf lies inside a nested multi instance and is still found, so the 3 is added there and
    // no second Gold leaf appears.
    Ops::AddOrSumUpCurrencyReward(total, &three);
    EXPECT_EQ(leaf->Value(), 5);
    const auto& entry = dynamic_cast<const CurrencyPocketChangeEntry<int>&>(*leaf->UpdateCurrencyDisplayValue());
    EXPECT_EQ(entry.TypedPocket(), pocket);
    // The amount moves both numbers of the entry: the change from 5 to 8 and the current value
    // from 15 to 18. The pocket stays the same.
    EXPECT_EQ(entry.CurrencyChange().ChangeDelta, 8);
    EXPECT_EQ(entry.CurrencyChange().CurrentValue, 18);

    const CurrencyAmountInt gemsTwo(gems, 2);
    // No Diamond leaf exists yet, so a new one is appended to the total itself, beside the nested
    // instance.
    Ops::AddOrSumUpCurrencyReward(total, &gemsTwo);
    EXPECT_EQ(Describe(total.GetCopy(false)), "[[Gold 5], Diamond 2]");
    // A null amount is an error here, unlike the null reward that SimplifyAndAdd lets pass.
    EXPECT_THROW(Ops::AddOrSumUpCurrencyReward(total, nullptr), std::invalid_argument);
}

TEST_F(CurrencyRewardTrees, SummingTwoLeavesMergesTheirChangeEntries) {
    auto pocket = Pocket();
    auto target = Int(gold, 5);
    target->SetUpdateCurrencyDisplayValue(Entry(pocket, 5, 20));
    auto source = Int(gold, 3);
    // The second change follows the first: the pocket stood at 20 after the first and at 23 after
    // this one.
    source->SetUpdateCurrencyDisplayValue(Entry(pocket, 3, 23));
    EXPECT_TRUE(Ops::TrySumUp(*target, *source));
    EXPECT_EQ(target->Value(), 8);
    EXPECT_EQ(ChangeOf(*target).ChangeDelta, 8);
    // The changes add up, 5 + 3 = 8, but the current value must not: 23 already contains both
    // changes.
    EXPECT_EQ(ChangeOf(*target).CurrentValue, 23);

    auto gemsLeaf = Int(gems, 1);
    // Different currencies are refused with false, and neither leaf is altered.
    EXPECT_FALSE(Ops::TrySumUp(*target, *gemsLeaf));
    EXPECT_EQ(target->Value(), 8);
    EXPECT_EQ(gemsLeaf->Value(), 1);
}

TEST_F(CurrencyRewardTrees, AnimationStartsOncePerCurrencyForClaimedLeavesWithAHandle) {
    auto pocket = Pocket();
    std::vector<CurrencyAnimatedChange<int>> animated;
    // The listener collects one element per animation start, so the size of the vector is the
    // number of starts.
    pocket->SignalOnCurrencyAnimateChange()->AddListener(IntPocket::AnimateSignal::Callback::FromLambda(
        [&](IntPocket*, CurrencyAnimatedChange<int> change) { animated.push_back(change); }));
    // Builds a Gold leaf whose two conditions can be switched separately. Without a handle the
    // leaf has no pocket to animate.
    auto Claimed = [&](int value, bool claimed, bool handle) {
        auto leaf = Int(gold, value);
        leaf->SetIsClaimed(claimed);
        if (handle) leaf->SetUpdateCurrencyDisplayValue(Entry(pocket, value, value));
        return leaf;
    };
    auto tree = Multi({Claimed(5, true, true), Claimed(3, true, true), Int(gems, 4)});
    const engine::Vector3 from(1, 2, 3);
    Ops::AnimateClaimedCurrencies(tree, from);
    ASSERT_EQ(animated.size(), 1u);
    // The two Gold leaves are joined into one start of 5 + 3 = 8. Diamond is unclaimed and has no
    // handle, so it adds nothing.
    EXPECT_EQ(animated[0].Change.ChangeDelta, 8);
    EXPECT_EQ(animated[0].FromPosition, std::optional<engine::Vector3>(from));
    EXPECT_EQ(animated[0].Delay, 0.0f);
    EXPECT_EQ(Describe(tree), "[Gold 5, Gold 3, Diamond 4]"); // the tree itself is not changed

    animated.clear();
    // Each leaf lacks one condition: the first is not claimed, the second has no handle. Either
    // lack is enough to stay still.
    Ops::AnimateClaimedCurrencies(Multi({Claimed(5, false, true), Claimed(2, true, false)}), from);
    EXPECT_TRUE(animated.empty());
}

TEST_F(CurrencyRewardTrees, AnInt64AmountIsClampedIntoTheIntRange) {
    // 4294967301 is 2 to the 32nd plus 5, so a plain cast would typically keep just the 5.
    // Clamping gives the largest int.
    auto big =
        std::dynamic_pointer_cast<CurrencyIntRewardInstance>(Ops::CreateCurrencyRewardInstance(gold, 4294967301LL));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Value(), std::numeric_limits<int>::max());
    auto low =
        std::dynamic_pointer_cast<CurrencyIntRewardInstance>(Ops::CreateCurrencyRewardInstance(gold, -5000000000LL));
    EXPECT_EQ(low->Value(), std::numeric_limits<int>::min());
    // The same amount fits a double exactly, so Essence keeps it unclamped.
    auto fractional = std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(
        Ops::CreateCurrencyRewardInstance(essence, 4294967301LL));
    ASSERT_NE(fractional, nullptr);
    EXPECT_EQ(fractional->Value(), 4294967301.0);
    EXPECT_EQ(Ops::CreateCurrencyRewardInstance(nullptr, 1), nullptr);
}

TEST_F(CurrencyRewardTrees, RollingDefinitionsNeverGivesNoneForAFailedChance) {
    auto never = std::make_shared<CurrencyIntRewardDefinition>(gold, 5, RandomMode::PercentChance, 0.0f);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(Ops::ToRewardInstance(never)), nullptr);
    auto sure = std::make_shared<CurrencyIntRewardDefinition>(gems, 2);
    // A list of one gives the leaf itself, without a multi instance around it.
    EXPECT_EQ(Describe(Ops::ToRewardInstance(Ops::DefinitionList{sure})), "Diamond 2");
    // In a longer list the failed roll keeps its place as an empty instance, so results still line
    // up with their definitions.
    EXPECT_EQ(Describe(Ops::ToRewardInstance(Ops::DefinitionList{sure, never})), "[Diamond 2, empty]");
    // Null is the answer for an empty list, as there was nothing to roll.
    EXPECT_EQ(Ops::ToRewardInstance(Ops::DefinitionList{}), nullptr);
    const CurrencyAmountDouble half(essence, 0.5);
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(Ops::ToRewardInstance(&half)), nullptr);
    // The cast turns the null into an amount pointer, so the call goes to the overload that takes
    // amounts.
    EXPECT_EQ(Ops::ToRewardInstance(static_cast<const ICurrencyAmount*>(nullptr)), nullptr);
}

TEST_F(CurrencyRewardTrees, TheFilterPassesCurrencyLeavesByItsList) {
    struct Case {
        ListFilterType type;
        std::shared_ptr<IRewardInstance> reward;
        bool passes;
    };
    // An item passes neither list. The blacklist is therefore not the plain opposite of the
    // whitelist: a reward must first be a currency leaf.
    const std::vector<Case> cases{
        {ListFilterType::Whitelist, Int(gold, 1), true},  {ListFilterType::Blacklist, Int(gold, 1), false},
        {ListFilterType::Whitelist, Int(gems, 1), false}, {ListFilterType::Blacklist, Int(gems, 1), true},
        {ListFilterType::Whitelist, Leaf("item"), false}, {ListFilterType::Blacklist, Leaf("item"), false},
    };
    for (const Case& c : cases) {
        CurrencyRewardFilter filter;
        filter.filterType = c.type;
        filter.currencyDefinitions = {gold};
        EXPECT_EQ(filter.Evaluate(c.reward), c.passes) << static_cast<int>(c.type) << " " << Describe(c.reward);
    }
    CurrencyRewardFilter odd;
    // The value 2 is neither of the two kinds used above. Such a filter throws, so a bad setting
    // does not quietly pass or block rewards.
    odd.filterType = static_cast<ListFilterType>(2);
    EXPECT_THROW(odd.Evaluate(Int(gold, 1)), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
