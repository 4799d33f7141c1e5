/*
 * Checks how a reward pack sums the rewards reached at a percentage, how it lists its cumulative
 * rewards, and which groups each event state belongs to. Pack results are flattened to text by
 * Describe, so a comparison covers the order and the merging of rewards as well as their presence.
 * The fixture is built anew for each test, so a reward added to the pack in one test is not there
 * in the next.
 */
#include "meta/events/RewardPack.h"
#include "meta/events/EventState.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// "tag" for a test leaf, "Gold 30" for a currency; children in order, joined by ", ".
std::string Describe(const std::shared_ptr<IRewardInstance>& reward) {
    // A null reward, one that is not a MultiRewardInstance, or one without a list gives "?". A sum
    // with a single reward must therefore still come wrapped: a bare leaf would read "?", not
    // "always".
    std::string text;
    const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get());
    if (multi == nullptr || !multi->Rewards()) return "?";
    for (const std::shared_ptr<IRewardInstance>& child : *multi->Rewards()) {
        if (!text.empty()) text += ", ";
        if (const auto* leaf = dynamic_cast<const TestLeaf*>(child.get()))
            text += leaf->tag;
        else if (const auto* gold = dynamic_cast<const CurrencyIntRewardInstance*>(child.get()))
            text += gold->CurrencyDefinition()->SaveID() + " " + std::to_string(gold->Value());
        else
            text += "?";
    }
    return text;
}

class RewardPackTest : public CurrencyWorld {
protected:
    RewardPackTest() {
        pack.persistantReward = std::make_shared<TestLeaf>("always");
        // The entries are out of percentage order on purpose: results in list order and results in
        // percentage order then read differently.
        pack.partialRewards = {{75, Gold(5)}, {25, std::make_shared<TestLeaf>("quarter")}, {50, Gold(30)}};
    }
    std::shared_ptr<IRewardInstance> Gold(int amount) {
        return std::make_shared<CurrencyIntRewardInstance>(gold, amount);
    }

    RewardPack pack;
};

TEST_F(RewardPackTest, TheSumHoldsThePartialRewardsReachedThenThePersistentOneWithCurrenciesMerged) {
    // Thresholds are inclusive: 50 reaches the 50 entry and 49.9 does not. The sum follows the
    // list, not the percentages, and a merged currency stays at its first place: at 100, Gold 5
    // from the 75 entry comes first and takes in the later Gold 30, giving "Gold 35, quarter,
    // always".
    const struct {
        float percentage;
        const char* sum;
    } cases[] = {
        {50, "quarter, Gold 30, always"},
        {49.9f, "quarter, always"},
        {100, "Gold 35, quarter, always"},
        {150, "Gold 35, quarter, always"},
        {-5, "always"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        EXPECT_EQ(Describe(pack.GetSumReward(c.percentage)), c.sum);
    }
    EXPECT_EQ(Describe(pack.GetTotalReward()), Describe(pack.GetSumReward(150)));
    // Even -5 reaches this entry, so a percentage below zero counts as zero for a reward at 0.
    pack.partialRewards.push_back({0, std::make_shared<TestLeaf>("start")});
    EXPECT_EQ(Describe(pack.GetSumReward(-5)), "start, always") << "a reward at 0 % is reached at once";
}

TEST_F(RewardPackTest, TheCumulativeRewardsRunInPercentageOrderWithoutThePersistentOne) {
    const std::vector<PartialRewardItem> cumulative = pack.GetCumulativePartialRewards();
    ASSERT_EQ(cumulative.size(), 3u);
    std::vector<int> percentages;
    std::vector<std::string> sums;
    for (const PartialRewardItem& item : cumulative) {
        percentages.push_back(item.CompletedPercentage());
        sums.push_back(Describe(item.Reward()));
    }
    // Here the order is by percentage, 25, 50, 75, although the pack lists 75 first. Currencies
    // stay apart, so the last sum ends in "Gold 30, Gold 5" and not in "Gold 35".
    EXPECT_EQ(percentages, (std::vector<int>{25, 50, 75}));
    EXPECT_EQ(sums, (std::vector<std::string>{"quarter", "quarter, Gold 30", "quarter, Gold 30, Gold 5"}));
    // Index 2 is the 50 entry as the fixture listed it. Had the call sorted the pack's own list,
    // the 75 entry would stand here with a value of 5.
    const auto* first = dynamic_cast<const CurrencyIntRewardInstance*>(pack.partialRewards[2].Reward().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), 30) << "the pack's own rewards are left as they were";
}

TEST(EventStateTest, EachStateFallsInItsGroups) {
    const struct {
        EventState state;
        bool passed, unlocked, hidden, available, generated;
    } cases[] = {
        {EventState::Undefined, false, false, true, false, false},
        {EventState::Error, false, false, true, false, false},
        {EventState::Unavailable, false, false, true, false, true},
        {EventState::Locked, false, false, false, true, true},
        {EventState::Done, true, true, false, true, true},
        {EventState::Ready, false, true, false, true, true},
        {EventState::AdReady, true, true, false, true, true},
        {EventState::AfterAdReady, true, true, false, true, true},
        {EventState::RarePurchaseReady, true, true, false, true, true},
    };
    // Counts up from 0 along the table, so the rows must stay in enum order, and a state inserted
    // between two others fails here.
    int value = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(static_cast<int>(c.state), value++) << "saved and sent by number";
        EXPECT_EQ(EventStateExtensions::IsPassed(c.state), c.passed);
        EXPECT_EQ(EventStateExtensions::IsUnlocked(c.state), c.unlocked);
        // In each row hidden and available are opposites. Generated is a separate question:
        // Unavailable is hidden yet generated, while Undefined and Error are neither available nor
        // generated.
        EXPECT_EQ(EventStateExtensions::IsHidden(c.state), c.hidden);
        EXPECT_EQ(EventStateExtensions::IsAvailable(c.state), c.available);
        EXPECT_EQ(EventStateExtensions::IsGenerated(c.state), c.generated);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
