/*
 * Drives the daily deals and advertising corner services through their days: first start, restart,
 * day end, manual refresh, unreadable save, remote config and lookup by id. A test starts a
 * service with the fixture's helpers and compares the manager's offer lists, the save record and
 * the number of OffersRefreshed dispatches. Time moves when a test advances the manual clock, and
 * the consequences appear when driver.Step runs a frame, so the order of advance, step and check
 * matters. Pointer comparisons ask whether a deal is the same instance, while id comparisons ask
 * whether it is the same deal after a restart.
 */
#include "tests/meta/shop/ShopDealsWorld.h"

#include "meta/records/OfferDataSO.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/storage/KeptJson.h"

#include "core/services/Services.h"

#include "base/runtime/TimeSpan.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShopDealsManagersTest : public ShopDealsWorld {};

TEST_F(ShopDealsManagersTest, AFirstStartRollsOnceRunsTheDayToLocalMidnightAndLeavesOneVideoRefresh) {
    // The save must begin without a free deal, otherwise the later check that one is stored would
    // not show that this start wrote it.
    ASSERT_FALSE(Save().CurrentFreeDailyDeal());
    DailyDealsManager* daily = StartDaily();
    EXPECT_EQ(Service<IDailyDealsService>(), daily);
    EXPECT_EQ(daily->CurrentCurrencyOffers.size(), 5U);
    ASSERT_EQ(daily->CurrentFreeOffers.size(), 1U);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 1);
    EXPECT_TRUE(daily->IsAvailableAdRefresh());
    ASSERT_TRUE(dailyDay->IsRunning());
    // 22:00 local: two hours to midnight.
    EXPECT_NEAR(dailyDay->GetRemainingTime(), 2 * 3600.0, 1.0);
    EXPECT_TRUE(Save().CurrentFreeDailyDeal());
    EXPECT_EQ(Save().CurrentCurrencyDailyDeals().size(), 5U);
    // The fixture adds its listener after starting the loading routine, so this single count
    // belongs to a dispatch made after that point.
    EXPECT_EQ(refreshed.count, 1);

    // The corner runs on a day timer with its own id, and takes six of the ten deals in its pack.
    AdvertisingCornerManager* corner = Start<AdvertisingCornerManager>(DayTimer("corner_day"), 2);
    EXPECT_EQ(corner->CurrentFreeOffers.size(), 6U);
    EXPECT_TRUE(corner->CurrentCurrencyOffers.empty());
    EXPECT_EQ(Save().CurrentFreeAdvertisingDeals().size(), 6U);
    EXPECT_EQ(corner->AdRefreshCountLeft(), 1);
}

TEST_F(ShopDealsManagersTest, ARestartTheSameDayRestoresTheDealsAndTheirClaimedFlags) {
    DailyDealsManager* daily = StartDaily();
    // The flags are set directly on the reward instances, so the test calls SaveCurrentOffers
    // itself before the service is destroyed.
    daily->CurrentFreeOffers.front()->RewardInstance()->SetIsClaimed(true);
    daily->CurrentCurrencyOffers[2]->RewardInstance()->SetIsClaimed(true);
    daily->SaveCurrentOffers();
    const auto freeIds = IdsOf(daily->CurrentFreeOffers);
    const auto currencyIds = IdsOf(daily->CurrentCurrencyOffers);
    daily->SetAdRefreshCountLeft(0);
    Restart(daily);
    // Half an hour takes the clock from 22:00 to 22:30, which is still inside the same local day.
    clock->Advance(TimeSpan::FromMinutes(30));

    // The seed differs from the first start's 1, so equal ids mean that the deals were read from
    // the save and not just rolled the same way again.
    daily = StartDaily(99);
    EXPECT_EQ(IdsOf(daily->CurrentFreeOffers), freeIds);
    EXPECT_EQ(IdsOf(daily->CurrentCurrencyOffers), currencyIds);
    EXPECT_TRUE(daily->CurrentFreeOffers.front()->RewardInstance()->IsClaimed());
    EXPECT_FALSE(daily->IsAvailableFreeDeal());
    // Index 2 was the one currency deal claimed above, so the flag has to come back at that
    // position and at no other.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(daily->CurrentCurrencyOffers[i]->RewardInstance()->IsClaimed(), i == 2) << i;
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0);
    ASSERT_TRUE(daily->CurrentCurrencyOffers[0]->Price);
    // Deals here cost 100 coins or 10 gems, so 100 is the coin price surviving the round trip
    // through the save.
    EXPECT_EQ(daily->CurrentCurrencyOffers[0]->Price->Value(), 100);
}

TEST_F(ShopDealsManagersTest, TheDayEndingWhileOpenRollsSavesAndAnnouncesAtTheEndOfTheFrame) {
    DailyDealsManager* daily = StartDaily();
    daily->SetAdRefreshCountLeft(0);
    // This copy shares ownership of the old instances. They stay alive through the roll, so a new
    // deal cannot reuse an old address and look unchanged.
    const auto before = daily->CurrentCurrencyOffers;
    const int announced = refreshed.count;
    // From 22:00 this leads to one second past local midnight, so the running day has just ended.
    clock->Advance(TimeSpan::FromHours(2) + TimeSpan::FromSeconds(1));
    // Two frames run before the checks, so the test does not fix which of them does the roll;
    // together they may announce it just once.
    driver.Step();
    driver.Step();
    EXPECT_NE(daily->CurrentCurrencyOffers, before);
    EXPECT_EQ(daily->CurrentCurrencyOffers.size(), 5U);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 1);
    EXPECT_EQ(refreshed.count, announced + 1);
    EXPECT_TRUE(dailyDay->IsRunning());
    // At 00:00:01 the next midnight is 86399 seconds away, which the tolerance of two seconds
    // accepts against 86400.
    EXPECT_NEAR(dailyDay->GetRemainingTime(), 24 * 3600.0, 2.0);
    std::vector<std::string> saved;
    for (const KeptJson& json : Save().CurrentCurrencyDailyDeals()) saved.push_back(json.Json);
    // Entry i of the save has to name the offer at position i, so the stored order is checked
    // along with the content.
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_NE(saved[i].find(daily->CurrentCurrencyOffers[i]->OfferID()), std::string::npos);
}

TEST_F(ShopDealsManagersTest, AManualRefreshKeepsTheFreeDealAndSpendsNoVideoRefresh) {
    DailyDealsManager* daily = StartDaily();
    daily->CurrentFreeOffers.front()->RewardInstance()->SetIsClaimed(true);
    const auto freeDeal = daily->CurrentFreeOffers.front();
    const auto before = daily->CurrentCurrencyOffers;
    const int announced = refreshed.count;
    daily->ManualRefreshOffers();
    EXPECT_EQ(refreshed.count, announced) << "announced at the end of the frame, not at once";
    driver.Step();
    EXPECT_EQ(refreshed.count, announced + 1);
    // Pointer equality shows that the free deal was left in place, not rolled again into an equal
    // one; its claimed flag therefore survives too.
    EXPECT_EQ(daily->CurrentFreeOffers.front(), freeDeal);
    EXPECT_TRUE(freeDeal->RewardInstance()->IsClaimed());
    EXPECT_NE(daily->CurrentCurrencyOffers, before);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 1);
    daily->SetAdRefreshCountLeft(0);
    daily->ManualRefreshOffers();
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0) << "only a daily refresh gives video refreshes back";

    AdvertisingCornerManager* corner = Start<AdvertisingCornerManager>(DayTimer("corner_day"), 2);
    const auto cornerBefore = corner->CurrentFreeOffers;
    // The corner has free deals and no currency deals, so here a manual refresh does replace the
    // free list.
    corner->ManualRefreshOffers();
    EXPECT_EQ(corner->CurrentFreeOffers.size(), 6U);
    EXPECT_NE(corner->CurrentFreeOffers, cornerBefore);
}

TEST_F(ShopDealsManagersTest, SavedDealsThatDoNotReadAreRolledAnewWithAWarningAndTheCountersStay) {
    // A day timer already running makes this a start in the middle of a day. Unlike the first
    // start, it must neither restart the day nor give the video refresh back.
    dailyDay->StartTimer(600.0f);
    driver.Step();
    Save().SetDailyDealsAdRefreshLeft(0);
    // Both saved values are well-formed JSON with the wrong content: a deal with a null reward
    // instance, and below it a string in place of a deal.
    Save().SetCurrentFreeDailyDeal(KeptJson{"{\"ID\":\"Gone\",\"rewInst\":null}"});
    Save().SetCurrentCurrencyDailyDeals({KeptJson{"\"not a deal\""}});
    engine::LogCapture capture;
    DailyDealsManager* daily = StartDaily();
    EXPECT_TRUE(capture.Contains("[DailyDealsManager] The saved daily deals do not read"));
    EXPECT_EQ(daily->CurrentCurrencyOffers.size(), 5U);
    EXPECT_EQ(daily->CurrentFreeOffers.size(), 1U);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0);
    EXPECT_NEAR(dailyDay->GetRemainingTime(), 600.0, 2.0);
    ASSERT_TRUE(Save().CurrentFreeDailyDeal());
    // The new roll must also replace the unreadable record in the save, or the next start would
    // meet it again.
    EXPECT_EQ(Save().CurrentFreeDailyDeal()->Json.find("Gone"), std::string::npos);
}

TEST_F(ShopDealsManagersTest, ADayWithoutAFreeDealSavesNoneAndRestoresItsCurrencyDeals) {
    // The pack is removed before the service starts, so the free roll has nothing to choose from.
    freeGenerator->packs.clear();
    DailyDealsManager* daily = StartDaily();
    EXPECT_TRUE(daily->CurrentFreeOffers.empty());
    EXPECT_FALSE(daily->IsAvailableFreeDeal());
    EXPECT_FALSE(Save().CurrentFreeDailyDeal());
    daily->CurrentCurrencyOffers[0]->RewardInstance()->SetIsClaimed(true);
    daily->SaveCurrentOffers();
    const auto ids = IdsOf(daily->CurrentCurrencyOffers);
    Restart(daily);
    // A missing free deal is a valid saved state. With another seed, equal ids show that its
    // absence did not cause the currency deals to be rolled anew.
    daily = StartDaily(42);
    EXPECT_EQ(IdsOf(daily->CurrentCurrencyOffers), ids);
    EXPECT_TRUE(daily->CurrentCurrencyOffers[0]->RewardInstance()->IsClaimed());
}

TEST_F(ShopDealsManagersTest, TheRemoteConfigSetsRangesPriceAndVideoRefreshesAndRefusesBadValues) {
    DailyDealsManager* daily = StartDaily();
    const auto designed = daily->CurrentRefreshPrice;
    // The two ranges use different notations, an array and an object with x and y, and both have
    // to be read.
    daily->ApplyRemoteConfig(RemoteDataValue(
        R"({"GemOffersRegularRange":[2,3],"GemOffersSpenderRange":{"x":4,"y":5},"RefreshPrice":{"UID":"Diamond","V":25},"DailyAdRefreshCount":3})"));
    EXPECT_EQ(daily->_gemOffersRegularRange.x, 2.0f);
    EXPECT_EQ(daily->_gemOffersRegularRange.y, 3.0f);
    EXPECT_EQ(daily->_gemOffersSpenderRange.x, 4.0f);
    EXPECT_EQ(daily->_adRefreshDailyCount, 3);
    ASSERT_TRUE(daily->CurrentRefreshPrice);
    EXPECT_NE(daily->CurrentRefreshPrice, designed);
    EXPECT_EQ(daily->CurrentRefreshPrice->Value(), 25);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 1) << "applies from the next refresh";

    const auto applied = daily->CurrentRefreshPrice;
    // Each text holds a single bad field, so a refusal can be traced to that field while the
    // values applied above have to stay.
    for (const char* bad : {R"({"RefreshPrice":{"UID":"Diamond","V":-1}})", R"({"RefreshPrice":"cheap"})",
                            R"({"DailyAdRefreshCount":"many"})", R"({"GemOffersRegularRange":"wide"})"}) {
        // A fresh capture for each text keeps the warning of an earlier one from satisfying the
        // check.
        engine::LogCapture capture;
        daily->ApplyRemoteConfig(RemoteDataValue(bad));
        EXPECT_TRUE(capture.Contains("is not applied")) << bad;
        EXPECT_EQ(daily->CurrentRefreshPrice, applied) << bad;
        EXPECT_EQ(daily->_adRefreshDailyCount, 3) << bad;
        EXPECT_EQ(daily->_gemOffersRegularRange.y, 3.0f) << bad;
    }
    // Three hours lead from 22:00 to 01:00, past the day's end, so the daily refresh hands out the
    // configured three.
    clock->Advance(TimeSpan::FromHours(3));
    driver.Step();
    driver.Step();
    EXPECT_EQ(daily->AdRefreshCountLeft(), 3);
}

TEST_F(ShopDealsManagersTest, OffersAreFoundByIdInTheCurrencyPacksFirst) {
    // The twin has the id of a currency deal but sits in the free pack, which makes the search
    // order visible.
    auto twin = std::make_shared<FreeDealDefinition>("C3");
    twin->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(diamond, 2));
    freeGenerator->packs.front()->offerDefinitions.push_back(twin);
    DailyDealsManager* daily = StartDaily();
    // Ids run from C0 upwards in pack order, so index 3 is the currency pack's own C3 and not the
    // twin.
    EXPECT_EQ(daily->GetOfferByID("C3"), currencyGenerator->packs.front()->offerDefinitions[3]);
    EXPECT_EQ(daily->GetOfferByID("DailyFree1"), freeGenerator->packs.front()->offerDefinitions[1]);
    EXPECT_EQ(daily->GetOfferByID("none"), nullptr);
    EXPECT_TRUE(daily->IsAvailableFreeDeal());
    daily->CurrentFreeOffers.front()->RewardInstance()->SetIsClaimed(true);
    EXPECT_FALSE(daily->IsAvailableFreeDeal());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
