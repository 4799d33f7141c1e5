// The event objects take their fields in the constructor orders the game's triggers use, which for
// the daily-task run's end is not its field order.
#include "services/records/EventBattlePass.h"
#include "services/records/EventEventFinished.h"
#include "services/records/EventItemUpgraded.h"
#include "services/records/EventPurchaseCompleted.h"
#include "services/records/EventRewardCollected.h"

#include "base/runtime/EnumReflection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Both wave counts are passed as integer literals, so swapping them would still compile. The
// unequal values 10 and 7 are what make a swapped constructor fail here.
TEST(AnalyticsEventObjectsTest, TheDailyTaskRunsEndTakesTotalWavesBeforeWavesReached) {
    const EventEventFinished e(static_cast<RunResultType>(2), nullptr, nullptr, 10, 7, nullptr, 45);
    EXPECT_EQ(e.RunResult, static_cast<RunResultType>(2));
    EXPECT_EQ(e.WavesTotal, 10);
    EXPECT_EQ(e.WavesReached, 7);
    EXPECT_EQ(e.DamageTaken, 45);
}

// The list argument is left out of the first call, and the constructor must then give an empty
// list. The number passed last there, 3, must still land in ItemsScrapped.
TEST(AnalyticsEventObjectsTest, AnItemUpgradeMadeWithoutAListHoldsAnEmptyOne) {
    const EventItemUpgraded upgraded("enchant", UpgradeType::Enhance, nullptr, nullptr, 3);
    EXPECT_TRUE(upgraded.CurrenciesSpend.empty());
    EXPECT_EQ(upgraded.EventName, "enchant");
    EXPECT_EQ(upgraded.Type, UpgradeType::Enhance);
    EXPECT_EQ(upgraded.ItemsScrapped, 3);
    // The braces build a list with one null entry, not a null list. The entry is kept as given, so
    // the size is 1 and readers of CurrenciesSpend can meet a null in it.
    const EventItemUpgraded withNull("level", UpgradeType::LevelUp, nullptr, nullptr, 0, {nullptr});
    EXPECT_EQ(withNull.CurrenciesSpend.size(), 1u);
}

// The two flags of the reward stand side by side and would convert silently if exchanged, so they
// are given as false and true to tell them apart. The arguments passed as null are not checked.
TEST(AnalyticsEventObjectsTest, TheOtherEventsTakeTheirFieldsInOrder) {
    const EventRewardCollected reward(RewardType::FloatingSpirit, nullptr, "spirit",
                                      static_cast<WorldDifficultySetting>(1), false, true);
    EXPECT_EQ(reward.Type, RewardType::FloatingSpirit);
    EXPECT_EQ(reward.RewardDesc, "spirit");
    EXPECT_EQ(reward.WorldDiff, static_cast<WorldDifficultySetting>(1));
    EXPECT_FALSE(reward.DoubledCurrency);
    EXPECT_TRUE(reward.AdWatched);

    const EventPurchaseCompleted purchase("talent", PurchaseType::Talents, nullptr, nullptr);
    EXPECT_EQ(purchase.PurchaseName, "talent");
    EXPECT_EQ(purchase.Type, PurchaseType::Talents);

    const EventBattlePass pass("S3", PremiumRewardType::Pass, nullptr, EventBattlePass::EventType::Skip, "12", nullptr);
    EXPECT_EQ(pass.SeasonID, "S3");
    EXPECT_EQ(pass.BpType, PremiumRewardType::Pass);
    EXPECT_EQ(pass.EType, EventBattlePass::EventType::Skip);
    EXPECT_EQ(pass.Tier, "12");
}

// The kinds, numbered 0, 1, ... in this order: the reports send their names, the game's data their numbers.
template <class E>
void ExpectNumberedInOrder(const std::vector<std::string>& names) {
    EXPECT_EQ(base::runtime::EnumNames<E>(), names);
    const std::vector<E>& values = base::runtime::EnumValues<E>();
    // Each value must equal its own index, so a gap or an explicit number out of order fails. For
    // RewardType, TimeReward is fourth in the list and must therefore be 3.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(values[i]), i) << names[i];
}

// A kind inserted in the middle shifts all kinds after it: one placed before Talents would turn
// Talents from 2 into 3. Appending at the end keeps the existing numbers, and the list here then
// has to grow with it.
TEST(AnalyticsEventObjectsTest, TheKindsAreNumberedInTheirOrderAndNamed) {
    ExpectNumberedInOrder<RewardType>({"DailyReward", "ShopChestReward", "StageChest", "TimeReward", "EventChest",
                                       "OfflineEarnings", "FloatingSpirit", "AdCorner"});
    ExpectNumberedInOrder<PurchaseType>({"Chest", "Coins", "Talents", "DailyDeal", "TimeChest"});
    ExpectNumberedInOrder<UpgradeType>({"LevelUp", "Enhance", "RarityEnhance"});
    ExpectNumberedInOrder<PremiumRewardType>({"Free", "Pass"});
    ExpectNumberedInOrder<EventBattlePass::EventType>({"Claim", "Skip"});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
