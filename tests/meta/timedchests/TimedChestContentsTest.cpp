/*
 * Checks how a chest offer arrives at its contents: the current tier is taken from the worlds
 * reached, the offer looks that tier up in its chest's table, and the instance created from the
 * offer carries the resulting reward and the price. The offer and table are shared by the fixture,
 * so a tier set on the offer stays until it is set again. The last test loads real world data to
 * show which world decides the tier.
 */
#include "meta/timedchests/ChestOfferGenerator.h"
#include "meta/timedchests/TieredRewardDefinition.h"
#include "meta/timedchests/TimedChest.h"
#include "meta/timedchests/TimedChestOfferDefinition.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "tests/meta/timedchests/TimedChestsFixture.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TimedChestContentsTest : public TimedChestsFixture {
protected:
    TimedChestContentsTest() {
        gold->SetUniqueID("Gold");
        chest = engine::Asset::CreateInstance<TimedChest>();
        chest->SetName("Supply");
        table = std::make_shared<TieredRewardDefinition>();
        // Two rows share the id "Tier1" with different amounts, so a lookup shows which one wins:
        // 2 means the first, 3 the second.
        table->RewardDefinitions = {{"Tier0", Gold(1)}, {"Tier1", Gold(2)}, {"Tier1", Gold(3)}};
        chest->ChestDropDefinition = table;
        // Index 1 is the offer with the id "Small", which the tests below rely on.
        offer = generator->chestOffers[1];
        offer->ChestDefinition = chest;
        offer->Price = std::make_shared<CurrencyAmountInt>(gold, 40);
    }

    std::shared_ptr<CurrencyIntRewardDefinition> Gold(int amount) const {
        return std::make_shared<CurrencyIntRewardDefinition>(gold, amount);
    }
    // Gives -1 for a null definition and for one that is not an integer currency reward, so "no
    // reward" fits in the same table of cases as real amounts.
    static int AmountOf(const std::shared_ptr<IRewardDefinition>& definition) {
        const auto* currency = dynamic_cast<const CurrencyIntRewardDefinition*>(definition.get());
        return currency ? currency->Value() : -1;
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<TimedChest> chest;
    std::shared_ptr<TieredRewardDefinition> table;
    std::shared_ptr<TimedChestOfferDefinition> offer;
};

// The match is exact and case-sensitive: "Tier1" gives 2, while "tier1" gives no reward. Asking
// through the offer must agree with asking the table directly.
TEST_F(TimedChestContentsTest, TheTableGivesTheFirstItemWithTheTierIdOrNone) {
    const struct {
        const char* tier;
        int amount;
    } cases[] = {{"Tier0", 1}, {"Tier1", 2}, {"tier1", -1}, {"Tier2", -1}, {"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        EXPECT_EQ(AmountOf(table->GetRewardDefinition(c.tier)), c.amount);
        EXPECT_EQ(AmountOf(offer->GetRewardByTier(c.tier)), c.amount);
    }
    // A table without rows answers null and does not throw.
    EXPECT_EQ(TieredRewardDefinition().GetRewardDefinition("Tier0"), nullptr);
}

TEST_F(TimedChestContentsTest, TheOffersRewardIsItsCurrentTiersAndItsInstanceHoldsTheRollAndThePrice) {
    offer->SetCurrentTier("Tier1");
    EXPECT_EQ(AmountOf(offer->RewardDefinition()), 2);
    const auto instance = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(offer->CreateOfferInstance(false));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->OfferID(), "Small");
    const auto* reward = dynamic_cast<const CurrencyIntRewardInstance*>(instance->RewardInstance().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Amount().Value(), 2);
    EXPECT_EQ(instance->GetPrice(), offer->Price);
    // The reward is derived from the tier and the table, so it cannot be assigned. An attempt
    // throws instead of being ignored.
    EXPECT_THROW(offer->SetRewardDefinition(Gold(5)), std::logic_error);

    offer->SetCurrentTier("Tier9");
    EXPECT_EQ(offer->RewardDefinition(), nullptr);
    // The capture has to exist before the instance is created, as the message is logged during
    // that call.
    engine::LogCapture log;
    const auto empty = std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(offer->CreateOfferInstance(false));
    // A tier without a row still yields an instance, but its reward is null, so users of the
    // instance must check for that.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->RewardInstance(), nullptr);
    EXPECT_TRUE(log.Contains("The chest Supply has no reward for the tier 'Tier9'"));
}

TEST_F(TimedChestContentsTest, TheOfferServiceFindsAChestOfferByIdAmongItsInGameCurrencyOffers) {
    EXPECT_EQ(offers->GetVirtualCurrencyOffer("Small"), offer);
    EXPECT_EQ(offers->GetVirtualCurrencyOffer("Nothing"), nullptr);
    const auto list = generator->VirtualCurrencyOffers();
    // The general offer list matches the chest offers in number, and index 1 is the same shared
    // object, not a copy.
    ASSERT_EQ(list.size(), generator->ChestOffers().size());
    EXPECT_EQ(list[1], offer);
}

TEST_F(TimedChestContentsTest, TheCurrentTierIsTheHighestNormalWorldsAlsoWhileAHardWorldIsCurrent) {
    StartChests();
    // Asked before any worlds are loaded, the manager still has to answer without failing.
    EXPECT_EQ(chests->GetCurrentTier(), "");
    auto definition = engine::Asset::CreateInstance<GameWorldsDefinition>();
    for (int index = 0; index < 3; ++index) {
        auto world = engine::Asset::CreateInstance<GameWorldNormal>();
        world->SetUniqueID("World" + std::to_string(index));
        world->worldIndex = index;
        world->levelFlowDefinition = engine::Asset::CreateInstance<LevelFlowDefinition>();
        definition->normalWorlds.push_back(world);
    }
    auto hard = engine::Asset::CreateInstance<GameWorldHard>();
    hard->SetUniqueID("Hard0");
    hard->worldIndex = 0;
    hard->levelFlowDefinition = engine::Asset::CreateInstance<LevelFlowDefinition>();
    definition->hardWorlds.push_back(hard);
    definition->allWorlds = definition->normalWorlds;
    definition->allWorlds.push_back(hard);
    // The definitions and their translator are registered before the mode manager runs its loading
    // routine, which works from the global data.
    GlobalData::RegisterData<GameWorldsDefinition>(definition);
    auto translator = engine::Asset::CreateInstance<GameWorldDefinitionsTranslator>();
    translator->Definitions() = definition->allWorlds;
    GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
    auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
    modes->_DestroyProtectionType = DestroyProtectionType::None;
    modes->StartRoutine(modes->LoadingRoutine());
    driver.Step();

    // Worlds 0 and 1 are unlocked and world 2 stays locked, so the highest one reached has index
    // 1, giving "Tier1".
    for (const int reached : {0, 1}) definition->normalWorlds[reached]->ProgressData()->SetUnlocked(true);
    // The hard world has index 0. If the current world decided the tier, switching to hard below
    // would turn the answer into "Tier0".
    hard->ProgressData()->SetUnlocked(true);
    EXPECT_EQ(chests->GetCurrentTier(), "Tier1");
    modes->SetCurrentWorldDifficultySetting(WorldDifficultySetting::Hard);
    // Stops the test if the switch did not take effect, since the last check would then pass
    // without proving anything.
    ASSERT_EQ(modes->CurrentWorldDifficultySetting(), WorldDifficultySetting::Hard);
    EXPECT_EQ(chests->GetCurrentTier(), "Tier1");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
