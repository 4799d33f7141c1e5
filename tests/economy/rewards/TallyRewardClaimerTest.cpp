/*
 * Checks a claimer that keeps a running total per currency ID: a silent claim adds to the total,
 * while the fake forms refuse and change nothing. The two output lists belong to the fixture and
 * start as null. Each claim that takes them replaces what the last one left there.
 */
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/TallyRewardClaimer.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;

class TallyRewardClaimerTest : public engine::test::EngineTest {
protected:
    // Member initialisers run before this body, so gold already exists. Its ID is the key that
    // ClaimedAmount is asked for.
    TallyRewardClaimerTest() { gold->SetUniqueID("Gold"); }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    TallyRewardClaimer* claimer = engine::SceneObject::Create("Tally")->AddComponent<TallyRewardClaimer>();
    std::shared_ptr<IGlobalRewardClaimer::UpdatedCurrencyList> currencies;
    std::shared_ptr<IGlobalRewardClaimer::UpdatedItemList> items;
};

// It has no displayed values: a silent claim is a whole claim that raises no handle.
TEST_F(TallyRewardClaimerTest, ASilentClaimTalliesAndGivesEmptyLists) {
    ASSERT_TRUE(
        claimer->TryClaimSilently(std::make_shared<CurrencyIntRewardInstance>(gold, 5), true, currencies, items));
    EXPECT_EQ(claimer->ClaimedAmount("Gold"), 5);
    ASSERT_NE(currencies, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(currencies->empty());
    EXPECT_TRUE(items->empty());

    // One child that cannot be claimed refuses the whole tree. The 3 gold beside it is not
    // tallied, so the total stays 5, and the outputs become null instead of keeping the lists of
    // the first claim.
    RewardPtr unknown = Multi({std::make_shared<CurrencyIntRewardInstance>(gold, 3), Leaf("unknown")});
    EXPECT_FALSE(claimer->TryClaimSilently(unknown, false, currencies, items));
    EXPECT_EQ(currencies, nullptr);
    EXPECT_EQ(items, nullptr);
    EXPECT_EQ(claimer->ClaimedAmount("Gold"), 5);
}

TEST_F(TallyRewardClaimerTest, TheFakeFormsPreviewNothingAndItComposesNoClaimers) {
    auto coins = std::make_shared<CurrencyIntRewardInstance>(gold, 5);
    EXPECT_FALSE(claimer->TryFakeClaim(coins, false));
    EXPECT_FALSE(claimer->TryFakeClaimSilently(coins, false));
    // The list is set beforehand so that the null below proves the call cleared it.
    currencies = std::make_shared<IGlobalRewardClaimer::UpdatedCurrencyList>();
    EXPECT_FALSE(claimer->TryFakeClaimSilently(coins, false, currencies, items));
    EXPECT_EQ(currencies, nullptr);
    EXPECT_FALSE(coins->IsClaimed());
    EXPECT_EQ(claimer->ClaimedAmount("Gold"), 0);
    // Callers must be ready for null from these three accessors.
    EXPECT_EQ(claimer->RewardClaimer(), nullptr);
    EXPECT_EQ(claimer->WalletRewardClaimer(), nullptr);
    EXPECT_EQ(claimer->ItemRewardClaimer(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
