/*
 * Checks doubling a run's rewards: the call returns a separate, unclaimed reward with the same
 * contents and raises the total it was given, in place, to twice the amounts. Each test starts
 * from the fixture's total of three claimed leaves, or from an empty one, and compares the text of
 * Describe, where a star marks a claimed leaf. Object identity is checked as well, since the total
 * on show and the extra reward still to be granted must not share leaves.
 */
#include "runs/ui/RunRewardsDoubler.h"

#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "economy/rewards/RewardUtils.h"

#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The claimed flag is set on the leaf after construction, so one helper can build both granted and
// ungranted amounts.
std::shared_ptr<CurrencyIntRewardInstance> Int(const std::shared_ptr<CurrencyDefinitionInt>& currency, int value,
                                               bool claimed) {
    auto leaf = std::make_shared<CurrencyIntRewardInstance>(currency, value);
    leaf->SetIsClaimed(claimed);
    return leaf;
}

// Collects addresses, not values, so two equal rewards still count as different objects. The
// pointers own nothing and are good only while the reward that was walked is alive.
std::set<const IRewardInstance*> Leaves(const std::shared_ptr<IRewardInstance>& reward) {
    std::set<const IRewardInstance*> leaves;
    RewardUtils::ForEachLeaf(reward, [&](const std::shared_ptr<IRewardInstance>& leaf) { leaves.insert(leaf.get()); });
    return leaves;
}

class RunRewardsDoublerTest : public CurrencyWorld {
protected:
    // A run's total after three rooms, every leaf granted.
    std::shared_ptr<MultiRewardInstance> runRewards =
        Multi({Int(gold, 150, true), Leaf("sword", true), Int(diamond, 3, true)});
};

TEST_F(RunRewardsDoublerTest, TheExtraRewardIsOneMoreOfEachRewardAndUnclaimed) {
    const std::shared_ptr<MultiRewardInstance> extra = RunRewardsDoubler::Double(*runRewards);
    EXPECT_EQ(Describe(extra), "Gold 150, sword, Diamond 3");
}

TEST_F(RunRewardsDoublerTest, TheTotalShowsTwiceTheAmountsAndKeepsItsClaimedLeaves) {
    // A copy of the list, because Double changes the total's own list; the shared pointers also
    // keep the old leaves alive for the comparison.
    const std::vector<std::shared_ptr<IRewardInstance>> before = *runRewards->Rewards();
    RunRewardsDoubler::Double(*runRewards);

    // Currencies grow in their place, 150 to 300 and 3 to 6, while the sword has no amount to
    // raise and gets a second leaf at the end. Three leaves become four, all claimed.
    EXPECT_EQ(Describe(runRewards), "Gold 300*, sword*, Diamond 6*, sword*");
    // The room claims are the same objects, still claimed.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ((*runRewards->Rewards())[i], before[i]);
        EXPECT_TRUE(before[i]->IsClaimed());
    }
}

TEST_F(RunRewardsDoublerTest, TheExtraRewardSharesNoObjectWithTheTotal) {
    const std::shared_ptr<MultiRewardInstance> extra = RunRewardsDoubler::Double(*runRewards);
    const std::set<const IRewardInstance*> shown = Leaves(runRewards);
    for (const IRewardInstance* leaf : Leaves(extra)) EXPECT_EQ(shown.count(leaf), 0u);

    // Granting the extra reward (which marks its leaves) leaves the total as it was shown.
    RewardUtils::ForEachLeaf(extra, [](const std::shared_ptr<IRewardInstance>& leaf) { leaf->SetIsClaimed(true); });
    EXPECT_EQ(Describe(runRewards), "Gold 300*, sword*, Diamond 6*, sword*");
}

TEST_F(RunRewardsDoublerTest, AnEmptyTotalStaysEmpty) {
    MultiRewardInstance empty;
    EXPECT_EQ(Describe(RunRewardsDoubler::Double(empty)), "");
    EXPECT_EQ(Describe(empty.GetCopy(false)), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
