/*
 * Covers talents from their tables up to the running service. The price and cap tables are tested
 * alone; then come the choice of a talent, the purchase with its event, saved records, the
 * notification badge and the remote unlock condition. An upgrade takes its talent from the fixed
 * order or a weighted draw, is priced by the total level plus one, raises the talent's record and
 * refreshes the stat modifiers. Whatever loading reads, such as saved JSON, the unlock condition
 * or remote values, has to be set before Load.
 */
#include "equipment/talents/FloatTalentMultiAttribute.h"
#include "equipment/talents/TalentManager.h"
#include "equipment/talents/TalentsLevelingDefinition.h"
#include "equipment/talents/TalentsPricingDefinition.h"
#include "equipment/talents/TalentsSO.h"

#include "services/records/EventPurchaseCompleted.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/records/CurrencyDefinitions.h"

#include "persistence/conditions/CompoundCondition.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/startup/Game.h"
#include "persistence/storage/DirtyFlag.h"

#include "tests/economy/currencies/CurrencyWorld.h"
#include "tests/equipment/talents/TalentWorld.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "core/services/EventAggregator.h"
#include "core/services/EventHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A condition that answers what the test says.
class FixedCondition : public ICondition {
public:
    explicit FixedCondition(bool value) : value(value) {}
    bool Evaluate() override { return value; }
    // Tests change the answer by giving the service a new condition and requesting an unlock
    // check, not by writing to this field.
    bool value;
};

TEST(TalentTables, PricesFollowTheBandAtOrBelowTheLevelAndTheFirstBandBelowEvery) {
    // A price is a gold amount, whose currency definition comes from the global data.
    RegistryOptionalScope registry;
    TalentsPricingDefinition pricing;
    // A row holds the band's first level, the price there and the rise per level. Total 9 asks for
    // level 10, still in the first band: 100 + 9 * 10 = 190. Total 14 asks for level 15 in the
    // second: 300 + 4 * 25 = 400.
    pricing.pricing = {{1, 100, 10}, {11, 300, 25}};
    // The price of a purchase is that of total level + 1.
    const struct {
        int total;
        int price;
    } cases[] = {{0, 100}, {9, 190}, {10, 300}, {14, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(pricing.GetPriceForLevel(c.total + 1).Value(), c.price);
    }
    // Below the first band the same formula runs backwards from its start: level 2 is three levels
    // under 5, so the price is 50 - 30 = 20.
    pricing.pricing = {{5, 50, 10}};
    EXPECT_EQ(pricing.GetPriceValueForLevel(2), 50 + 10 * (2 - 5));
    // An empty table gives price 0 instead of failing.
    pricing.pricing.clear();
    EXPECT_EQ(pricing.GetPriceValueForLevel(3), 0);
}

TEST(TalentTables, TheCapIsTheLastRowAtOrBelowTheAccountLevel) {
    TalentsLevelingDefinition leveling;
    // A row holds an account level and the talent level allowed from there on. Account level 4
    // still uses the row of 1, so the cap is 2 and the next rise comes at 5. Level 0 lies under
    // every row and borrows the first cap. From 10 on no later row exists, which is reported as 0.
    leveling.levelSetup = {{1, 2}, {5, 6}, {10, 12}};
    const struct {
        int playerLevel, allowed, next;
    } cases[] = {{0, 2, 1}, {1, 2, 5}, {4, 2, 5}, {5, 6, 10}, {9, 6, 10}, {10, 12, 0}, {30, 12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerLevel);
        EXPECT_EQ(leveling.GetAllowedTalentLevel(c.playerLevel), c.allowed);
        EXPECT_EQ(leveling.GetNextLevelAllowingUpgrade(c.playerLevel), c.next);
    }
    leveling.levelSetup.clear();
    EXPECT_EQ(leveling.GetAllowedTalentLevel(4), 0);
}

using TalentServiceTest = TalentWorld;

TEST_F(TalentServiceTest, TheWeightsFavourLaggingTalentsAndThreeLevelsAboveWeighNothing) {
    edge->SetCurrentLevel(2);
    reach->SetCurrentLevel(2);
    vigour->SetCurrentLevel(3);
    swift->SetCurrentLevel(5);
    for (auto& talent : talents->allTalents) talent->randomWeight = 3;
    // The argument is the lowest level, from which the lag is measured. A talent at that level
    // keeps its full weight of 3, one level above it keeps about two thirds (1.998), and two
    // levels above about one third (0.993).
    EXPECT_FLOAT_EQ(edge->CalculateWeight(2), 3);
    EXPECT_NEAR(vigour->CalculateWeight(2), 3 * 0.666f, 0.01f);
    EXPECT_NEAR(vigour->CalculateWeight(1), 3 * 0.331f, 0.01f);
    EXPECT_FLOAT_EQ(swift->CalculateWeight(2), 0);
    // Gives Swift, at level 5, room to rise, so that its weight and not its maximum is what keeps
    // it out of the draws.
    swift->maxLevel = 9;
    // Swift is three above the lowest: never drawn.
    for (int i = 0; i < 50; ++i) EXPECT_NE(talents->GetTalentForUpgrade(), swift);
}

TEST_F(TalentServiceTest, TheFirstPurchasesFollowTheFixedOrderWhateverTheWeightsThenTheDrawDecides) {
    Load();
    // A cap of 100 at account level 1 keeps the level cap from interfering with the four purchases
    // below.
    talents->levelingDefinition->levelSetup = {{1, 100}};
    // At equal levels Reach outweighs Edge a million to one, so three picks of Edge in a row can
    // hardly come from the draw.
    edge->randomWeight = 0.001f;
    reach->randomWeight = 1000;
    vigour->maxLevel = 0;
    swift->maxLevel = 0;
    talents->fixedInitialTalentOrder = {edge, edge, edge};
    for (int purchase = 0; purchase < 3; ++purchase) {
        // Asking for the talent uses up no entry of the fixed order: the purchase that follows
        // still raises Edge, and three entries last for three purchases.
        EXPECT_EQ(talents->GetTalentForUpgrade(), edge);
        talents->UpgradeTalents();
    }
    EXPECT_EQ(edge->CurrentLevel(), 3);
    // Edge is now three levels above the lowest (Vigour and Swift, maxed at 0): only Reach weighs.
    EXPECT_EQ(talents->GetTalentForUpgrade(), reach);
    talents->UpgradeTalents();
    EXPECT_EQ(reach->CurrentLevel(), 1);
}

TEST_F(TalentServiceTest, WithEveryTalentAtItsMaximumNothingIsRaised) {
    Load();
    for (auto& talent : talents->allTalents) talent->SetCurrentLevel(talent->maxLevel);
    EXPECT_FALSE(talents->AnyUpgradableTalents());
    EXPECT_EQ(talents->GetTalentForUpgrade(), nullptr);
    const int total = talents->TotalLevel();
    // With no talent to pick, the purchase has to end without touching a level, so the total
    // before and after is the same.
    talents->UpgradeTalents();
    EXPECT_EQ(talents->TotalLevel(), total);
}

TEST_F(TalentServiceTest, ThePurchaseIsReportedWithThePricePaidThenRaisedSavedAndApplied) {
    Load();
    edge->SetCurrentLevel(2);
    reach->SetCurrentLevel(3);
    std::vector<EventPurchaseCompleted> seen;
    const auto handler =
        EventHandler<EventPurchaseCompleted>::FromLambda([&](EventPurchaseCompleted& event) { seen.push_back(event); });
    Game::EventAggregator()->Register<EventPurchaseCompleted>(handler);

    talents->UpgradeTalent(edge);
    // Unregistered before the first ASSERT, because a failed one leaves the test at once and the
    // handler, which refers to the local list, would stay registered.
    Game::EventAggregator()->Unregister<EventPurchaseCompleted>(handler);
    ASSERT_EQ(seen.size(), 1u);
    // The name carries the level being bought, not the one held: Edge goes from 2 to 3.
    EXPECT_EQ(seen[0].PurchaseName, "3_Edge");
    EXPECT_EQ(seen[0].Type, PurchaseType::Talents);
    ASSERT_NE(seen[0].CurrencySpent, nullptr);
    // The price is 100 + 5 * 10 = 150. Worked out after the rise it would be that of level 7, 160,
    // so this also fixes the order of the steps.
    EXPECT_EQ(seen[0].CurrencySpent->Value(), 150) << "total 5 before the rise: level 6 of the first band";
    EXPECT_EQ(seen[0].RewardAmount, nullptr);
    EXPECT_EQ(edge->CurrentLevel(), 3);
    std::shared_ptr<TalentData> saved;
    ASSERT_TRUE(SaveData::Talents()->TryGetTalentData(*edge, saved));
    // The save holds the very record the talent uses, not a copy, so later rises reach the save
    // without another transfer.
    EXPECT_EQ(saved, edge->Data());
    // The refresh applied Edge at level 3 (5 + 2 * 2) and Reach at 3 (1 + 2).
    EXPECT_FLOAT_EQ(DamageModifier("Talent 'Edge'"), 9);
    EXPECT_FLOAT_EQ(DamageModifier("Talent 'Reach'"), 3);
    // The helper answers -1 where no modifier is set under the name, which tells a missing
    // modifier from one of value 0.
    EXPECT_FLOAT_EQ(DamageModifier("Talent 'Vigour'"), -1) << "level 0 sets no modifier";
    bool enabled = false;
    // Haste is an on/off stat, and its modifier is found under the talent's bare name, unlike the
    // damage modifiers above. It is missing at level 0 and appears with the first level.
    EXPECT_FALSE(haste->TryGetModifier("Swift", enabled));
    talents->UpgradeTalent(swift);
    EXPECT_TRUE(haste->TryGetModifier("Swift", enabled));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(haste->CurrentValue());
}

TEST_F(TalentServiceTest, TheCapOfTheAccountLevelAllowsTheNextLevel) {
    Load();
    // The cap limits the sum of all talents, not each one. With a total of 1 the next purchase
    // makes 2, which is allowed; once Reach also has level 1 it would make 3, and the next row
    // that helps starts at account level 5.
    edge->SetCurrentLevel(1);
    EXPECT_TRUE(talents->CanUpgradeTalents()) << "account level 1 allows 2";
    reach->SetCurrentLevel(1);
    EXPECT_FALSE(talents->IsNextTalentLevelAllowed());
    EXPECT_FALSE(talents->CanUpgradeTalents());
    EXPECT_EQ(talents->GetNextLevelAllowingUpgrade(), 5);
}

TEST_F(TalentServiceTest, TheBadgeIsZeroWhileLocked) {
    talents->talentsNotification = engine::Asset::CreateInstance<GlobalNotificationHolder>();
    talents->systemUnlockCondition = std::make_shared<FixedCondition>(false);
    Load();
    EXPECT_FALSE(talents->SystemUnlocked());
    // The count is set to 7 by hand, so the 0 afterwards shows that the recount wrote it and did
    // not just leave an untouched badge.
    talents->talentsNotification->SetOwnNotificationsCount(7);
    talents->RecountBadge();
    EXPECT_EQ(talents->talentsNotification->OwnNotificationsCount(), 0);
}

TEST_F(TalentServiceTest, LoadingSharesTheSavedRecordsKeepsUnknownOnesAndReadsNegativeLevelsAsZero) {
    // Three cases in one save: Edge has a normal level, Gone belongs to no talent in the list, and
    // Reach has a negative level. Vigour is missing on purpose, to show what loading does for a
    // talent without a record.
    LoadSavedJson(R"({"_talentData":{"Edge":{"level":2},"Gone":{"level":4},"Reach":{"level":-3}}})");
    int loaded = 0;
    talents->TalentsLoaded.AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++loaded; }));
    // The capture starts before Load, so that the message naming Reach, logged while loading, is
    // caught.
    engine::LogCapture log;
    Load();
    driver.Run(2);
    EXPECT_EQ(loaded, 1);
    std::shared_ptr<TalentData> saved;
    ASSERT_TRUE(SaveData::Talents()->TryGetTalentData(*edge, saved));
    EXPECT_EQ(edge->Data(), saved);
    EXPECT_EQ(edge->CurrentLevel(), 2);
    EXPECT_EQ(reach->CurrentLevel(), 0);
    EXPECT_TRUE(log.Contains("'Reach'"));
    EXPECT_EQ(vigour->CurrentLevel(), 0);
    // Loading gives a talent without a saved record a fresh one, which is why Vigour turns up in
    // the saved JSON below.
    ASSERT_NE(vigour->Data(), nullptr);
    // Only Edge's 2 counts: Reach reads as 0, and the 4 of Gone stays out because no listed talent
    // owns it.
    EXPECT_EQ(talents->TotalLevel(), 2);
    // Edge gives 5 at level 1 and 2 more for each further level, so level 2 gives 7.
    EXPECT_FLOAT_EQ(DamageModifier("Talent 'Edge'"), 7) << "loading asked for a refresh";

    talents->SaveAll();
    const std::string json = SavedJson();
    // A record without a talent has to survive saving, or the progress of a talent missing from
    // the list would be lost.
    EXPECT_NE(json.find(R"("Gone":{"level":4})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("Edge":{"level":2})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("Vigour":{"level":0})"), std::string::npos) << json;
    // Position 1 is right after the opening brace, so the talent records are the first key of the
    // save.
    EXPECT_EQ(json.find(R"("_talentData")"), 1u) << json;
}

TEST_F(TalentServiceTest, AMultiStatTalentSetsItsModifierOnEveryStatFromLevelOneOnly) {
    auto power = engine::Asset::CreateInstance<TestFloatStat>();
    power->SetName("Power");
    auto effect = std::make_shared<FloatTalentMultiAttribute>();
    effect->attributes = {damage, power};
    // Level 1 gives the base value and each further level adds the increment: at level 2 that is 4
    // + 1 = 5, set in full on both stats and not shared between them.
    effect->baseValue = 4;
    effect->increment = 1;
    auto talent = Talent("Might");
    talent->attribute = effect;
    float value = 0;
    talent->SetCurrentLevel(0);
    // Applied at level 0 first, while neither stat has a modifier from this talent, so the checks
    // show that none is created.
    talent->ApplyAttributes();
    EXPECT_FALSE(power->TryGetValueModifier("Talent 'Might'", value, FloatAttributeModifierType::Flat));
    EXPECT_FLOAT_EQ(DamageModifier("Talent 'Might'"), -1);
    talent->SetCurrentLevel(2);
    talent->ApplyAttributes();
    ASSERT_TRUE(power->TryGetValueModifier("Talent 'Might'", value, FloatAttributeModifierType::Flat));
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FLOAT_EQ(DamageModifier("Talent 'Might'"), 5);
}

// Gold in a currency service that starts before the talents.
class TalentBadges : public TalentWorld {
protected:
    // Load comes last because the talents read the definitions, the unlock condition and the cap
    // set up here. Gold has to be in the global data before any price is asked for, since a price
    // is a gold amount.
    TalentBadges() {
        gold = NewCurrency<CurrencyDefinitionInt>("Gold");
        auto translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
        translator->Definitions() = {gold};
        GlobalData::RegisterData<CurrencyDefinitions>(translator);
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gold};
        currencies->StartRoutine(currencies->LoadingRoutine());
        talents->talentsNotification = engine::Asset::CreateInstance<GlobalNotificationHolder>();
        talents->systemUnlockCondition = std::make_shared<FixedCondition>(true);
        // Cap 3 above the total of 0 at account level 1.
        talents->levelingDefinition->levelSetup = {{1, 3}};
        Load();
    }
    // Reads the stored count without recounting, so tests see only what the service itself wrote.
    int Badge() const { return talents->talentsNotification->OwnNotificationsCount(); }

    std::shared_ptr<CurrencyDefinitionInt> gold;
    CurrencyManager* currencies = nullptr;
};

TEST_F(TalentBadges, TheBadgeCountsThePurchasesTheGoldCoversUpToTheCapAndFollowsTheGold) {
    ASSERT_TRUE(talents->SystemUnlocked());
    EXPECT_EQ(Badge(), 0);
    // Prices 100, 110, 120, 130, 140: two purchases cost 210, five 600.
    const struct { int gold, badge; } cases[] = {{209, 1}, {210, 2}, {600, 3}, {99, 0}};
    // 209 pays for the first purchase but is 1 short of two. 600 would pay for five, but the cap
    // allows three. The last case shows that the count also falls when gold does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        currencies->SetCurrency<int>(gold, c.gold, DirtyFlag::OnEndOfFrame);
        driver.Run(1);
        EXPECT_EQ(Badge(), c.badge) << "a change of gold asks for a recount at the end of the frame";
    }
    talents->systemUnlockCondition = std::make_shared<FixedCondition>(false);
    // 600 gold would show 3 if the system were unlocked, so the 0 at the end comes from the lock
    // and not from a lack of gold.
    currencies->SetCurrency<int>(gold, 600, DirtyFlag::OnEndOfFrame);
    // Replacing the condition does nothing by itself: the service evaluates it again after a
    // requested check and a frame.
    talents->RequestUnlockCheck();
    driver.Run(1);
    EXPECT_FALSE(talents->SystemUnlocked());
    talents->RecountBadge();
    EXPECT_EQ(Badge(), 0);
}

TEST_F(TalentBadges, UnlockingTheSystemRecountsTheBadgeWithoutAChangeOfGold) {
    talents->systemUnlockCondition = std::make_shared<FixedCondition>(false);
    talents->RequestUnlockCheck();
    // The gold arrives while the system is locked and does not change again, so the later 3 can
    // only come from the unlocking.
    currencies->SetCurrency<int>(gold, 600, DirtyFlag::OnEndOfFrame);
    driver.Run(1);
    ASSERT_FALSE(talents->SystemUnlocked());
    ASSERT_EQ(Badge(), 0);
    talents->systemUnlockCondition = std::make_shared<FixedCondition>(true);
    talents->RequestUnlockCheck();
    driver.Run(1);
    EXPECT_TRUE(talents->SystemUnlocked());
    EXPECT_EQ(Badge(), 3);
}

class TalentRemoteCondition : public TalentWorld {
protected:
    // Values and outcome have to be set before the fetch starts, and the frames after it let it
    // finish. A failed ASSERT in here leaves only this helper; the calling test goes on.
    void Fetch(std::map<std::string, std::string> server) {
        // A new config object is registered on each call, so that a case does not start with the
        // values fetched for the one before.
        GlobalData::RegisterData(engine::Asset::CreateInstance<RemoteConfigGlobalData>());
        platform::sdk::appservices::AppServices::SetServerValues(std::move(server));
        platform::sdk::appservices::AppServices::SetFetchOutcome(
            platform::sdk::appservices::TaskStatus::RanToCompletion);
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    }
};

TEST_F(TalentRemoteCondition, TheRemoteConditionReplacesTheDesignersAndAnUnreadableOneKeepsIt) {
    const struct {
        const char* config;
        bool replaced;
        bool logged;
    } cases[] = {
        {R"({"UnlockSystemCondition":{"$type":"CompoundCondition","operator":1,"conditions":[]}})", true, false},
        {R"({"UnlockSystemCondition":{"$type":"NoSuchCondition"}})", false, true},
        {R"({"Other":1})", false, false},
    };
    // The first config is readable and replaces the condition. The second names an unknown type,
    // so the designer's condition stays and the log says so. The third lacks the key, which is
    // normal and leaves no message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        // The designer's condition answers true and the remote one false, so the unlocked state
        // also tells which of the two is in force.
        const auto designer = std::make_shared<FixedCondition>(true);
        talents->systemUnlockCondition = designer;
        Fetch({{"talents_config", c.config}});
        // Started after the fetch and before Load, so only messages logged while loading are
        // judged.
        engine::LogCapture log;
        Load();
        if (c.replaced) {
            EXPECT_NE(std::dynamic_pointer_cast<CompoundCondition>(talents->systemUnlockCondition), nullptr);
            EXPECT_FALSE(talents->SystemUnlocked()) << "any of no conditions";
        } else {
            EXPECT_EQ(talents->systemUnlockCondition, designer);
            EXPECT_TRUE(talents->SystemUnlocked());
        }
        EXPECT_EQ(log.Contains("the designer condition stays"), c.logged);
        // A fresh service for the next case.
        engine::Object::DestroyImmediate(talents->GetSceneObject());
        talents = engine::SceneObject::Create("Talents")->AddComponent<TalentManager>();
        talents->_DestroyProtectionType = DestroyProtectionType::None;
        // The new service gets Edge alone; other settings made on the destroyed one are not
        // carried over.
        talents->allTalents = {edge};
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
