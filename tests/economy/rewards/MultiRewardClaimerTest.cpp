/*
 * Checks how a claimer made of other claimers walks a reward tree, with no wallet and no global
 * claimer involved. Two tag claimers, one for each tag, count how often they are asked and record
 * what they granted. From these records and the claimed marks the tests read which leaf went
 * where, what remains after a partial failure and when a parent is marked.
 */
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/MultiRewardClaimer.h"

#include "economy/records/MultiRewardInstance.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;

class MultiRewardClaimers : public engine::test::EngineTest {
protected:
    std::shared_ptr<TagClaimer> gold = std::make_shared<TagClaimer>("gold");
    std::shared_ptr<TagClaimer> gems = std::make_shared<TagClaimer>("gems");
    // Must be declared after `gold` and `gems`, since its initializer copies both pointers. Gold
    // stands first in the list, so a "gems" leaf is taken by the second claimer.
    MultiRewardClaimer claimer{
        std::make_shared<MultiRewardClaimer::ClaimerList>(MultiRewardClaimer::ClaimerList{gold, gems})};
};

TEST_F(MultiRewardClaimers, AnEmptyInstanceIsGrantedEvenWithoutClaimers) {
    MultiRewardClaimer none;
    auto empty = std::make_shared<EmptyRewardInstance>();
    // The list has nobody to ask, so the composed claimer answers for an empty instance itself.
    EXPECT_TRUE(none.IsFullyClaimable(empty));
    EXPECT_TRUE(none.TryClaim(empty));
    EXPECT_TRUE(empty->IsClaimed());
}

TEST_F(MultiRewardClaimers, EachLeafGoesToTheFirstClaimerThatTakesIt) {
    auto a = Leaf("gems");
    auto b = Leaf("gold");
    auto tree = Multi({Multi({a}), b});
    EXPECT_TRUE(claimer.IsFullyClaimable(tree));
    EXPECT_TRUE(claimer.TryClaim(tree));
    EXPECT_TRUE(tree->IsClaimed());
    // Inner nodes get their own mark, not just the root.
    EXPECT_TRUE((*tree->Rewards())[0]->IsClaimed());
    EXPECT_EQ(gems->granted, (std::vector<std::shared_ptr<TestLeaf>>{a}));
    EXPECT_EQ(gold->granted, (std::vector<std::shared_ptr<TestLeaf>>{b}));
}

TEST_F(MultiRewardClaimers, AFullyClaimedTreeIsMarkedWithoutAskingAnyClaimerAboutItsChildren) {
    // No claimer here takes "unknown", yet the tree succeeds because that leaf is claimed already.
    auto tree = Multi({Leaf("gold", true), Leaf("unknown", true)});
    const int askedBefore = gold->asked + gems->asked;
    EXPECT_TRUE(claimer.TryClaim(tree));
    EXPECT_TRUE(tree->IsClaimed());
    // The tree itself is offered once to each claimer; no child is.
    EXPECT_EQ(gold->asked + gems->asked - askedBefore, 2);
    EXPECT_TRUE(gold->granted.empty());
}

TEST_F(MultiRewardClaimers, APartlyGrantedTreeKeepsItsGrantedLeavesAndIsRetriedWithoutGrantingTwice) {
    auto granted = Leaf("gold");
    auto unknown = Leaf("unknown");
    // The gems leaf stands behind the failing one on purpose, to show that the walk goes on after
    // a failure.
    auto tree = Multi({granted, unknown, Leaf("gems")});
    EXPECT_FALSE(claimer.IsFullyClaimable(tree));
    EXPECT_FALSE(claimer.TryClaim(tree));
    EXPECT_TRUE(granted->IsClaimed());
    EXPECT_FALSE(unknown->IsClaimed());
    EXPECT_FALSE(tree->IsClaimed());
    EXPECT_EQ(gems->granted.size(), 1u); // tried after the failure too

    // The retry fails on the unknown leaf again. The other two are claimed by now, so both records
    // stay at one grant.
    EXPECT_FALSE(claimer.TryClaim(tree));
    EXPECT_EQ(gold->granted.size(), 1u);
    EXPECT_EQ(gems->granted.size(), 1u);
}

TEST_F(MultiRewardClaimers, NullChildrenAndMissingListsAreHandledWithoutAClaimer) {
    auto leaf = Leaf("gold");
    // A null child counts as a failure and keeps the parent open, but the leaf behind it is still
    // granted.
    auto withNull = Multi({nullptr, leaf});
    EXPECT_FALSE(claimer.IsFullyClaimable(withNull));
    EXPECT_FALSE(claimer.TryClaim(withNull));
    EXPECT_TRUE(leaf->IsClaimed());
    EXPECT_FALSE(withNull->IsClaimed());
    EXPECT_FALSE(claimer.TryClaim(nullptr));
    EXPECT_FALSE(claimer.IsFullyClaimable(nullptr));

    // A missing list, unlike a null child, means no children: the reward is claimable, just as one
    // with an empty list is.
    auto missing = std::make_shared<MultiRewardInstance>(std::shared_ptr<RewardInstanceList>());
    EXPECT_TRUE(claimer.IsFullyClaimable(missing));
    EXPECT_TRUE(claimer.TryClaim(missing));
    EXPECT_TRUE(missing->IsClaimed());
    EXPECT_TRUE(claimer.IsFullyClaimable(Multi({})));
}

TEST_F(MultiRewardClaimers, AHolderIsMarkedClaimedOnlyWhenItsInstanceIsGranted) {
    auto holder = std::make_shared<TestHolder>(Leaf("gold"));
    EXPECT_TRUE(claimer.IsFullyClaimable(holder));
    EXPECT_TRUE(claimer.TryClaim(holder));
    EXPECT_TRUE(holder->IsClaimed());

    // The holder's result follows the instance inside it, so an unknown leaf leaves the holder
    // unmarked as well.
    auto failing = std::make_shared<TestHolder>(Leaf("unknown"));
    EXPECT_FALSE(claimer.IsFullyClaimable(failing));
    EXPECT_FALSE(claimer.TryClaim(failing));
    EXPECT_FALSE(failing->IsClaimed());
}

TEST_F(MultiRewardClaimers, DisposingDropsTheListAndLeavesTheClaimersAlive) {
    // Keeps the list alive beyond Dispose, so its size can be read afterwards. It still holds 2,
    // so the list is let go and not emptied.
    auto list = claimer.RewardClaimers;
    claimer.Dispose();
    EXPECT_EQ(claimer.RewardClaimers, nullptr);
    EXPECT_FALSE(gold->disposed);
    EXPECT_EQ(list->size(), 2u);
    // Gold would have taken this leaf before; with the list gone there is no claimer left to ask.
    EXPECT_FALSE(claimer.TryClaim(Leaf("gold")));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
