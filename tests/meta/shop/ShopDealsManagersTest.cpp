#include "meta/shop/AdvertisingCornerManager.h"
#include "meta/shop/DailyDealsManager.h"

#include "meta/offers/CurrencyDailyDealsOfferGenerator.h"
#include "meta/offers/CurrencyDealDefinition.h"
#include "meta/offers/CurrencyDealsPack.h"
#include "meta/offers/FreeDealDefinition.h"
#include "meta/offers/FreeDealsOfferGenerator.h"
#include "meta/offers/FreeDealsPack.h"
#include "meta/offers/OfferManager.h"
#include "meta/records/OfferDataSO.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/LocalTimerManager.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/KeptJson.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

struct DispatchCounter {
    int count = 0;
    void Hit() { ++count; }
};

std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<VirtualCurrencyOfferInstance>>& offers) {
    std::vector<std::string> ids;
    for (const auto& offer : offers) ids.push_back(offer ? offer->OfferID() : "null");
    return ids;
}

class ShopDealsManagersTest : public SaveDataTest {
protected:
    ShopDealsManagersTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 21, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        LoadAll();
        gold->SetUniqueID("Gold");
        diamond->SetUniqueID("Diamond");
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);

        auto currencyPack = std::make_shared<CurrencyDealsPack>("Coins");
        for (int i = 0; i < 12; ++i) currencyPack->offerDefinitions.push_back(CurrencyDeal("C" + std::to_string(i)));
        currencyGenerator->packs = {currencyPack};
        freeGenerator->packs = {FreePack("DailyFree", 3)};
        cornerGenerator->packs = {FreePack("Corner", 10)};
        offers = engine::SceneObject::Create("Offers")->AddComponent<OfferManager>();
        offers->OfferGenerators = {currencyGenerator, freeGenerator, cornerGenerator};
        driver.Step();
        dailyDay = DayTimer("daily_deals_day");
    }
    ~ShopDealsManagersTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }

    std::shared_ptr<CurrencyDealDefinition> CurrencyDeal(const std::string& id) {
        auto deal = std::make_shared<CurrencyDealDefinition>(id);
        deal->coinPrice = 100;
        deal->gemPrice = 10;
        deal->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(gold, 50));
        return deal;
    }
    std::shared_ptr<FreeDealsPack> FreePack(const std::string& id, int deals) {
        auto pack = std::make_shared<FreeDealsPack>(id);
        for (int i = 0; i < deals; ++i) {
            auto deal = std::make_shared<FreeDealDefinition>(id + std::to_string(i));
            deal->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(diamond, 2));
            pack->offerDefinitions.push_back(deal);
        }
        return pack;
    }
    BaseTimerController* DayTimer(const std::string& id) {
        engine::SceneObject* object = engine::SceneObject::Create(id);
        object->SetActive(false);
        auto* timer = object->AddComponent<BaseTimerController>();
        timer->_timerID = id;
        object->SetActive(true);
        driver.Step();
        return timer;
    }
    template <class T>
    T* Start(BaseTimerController* day, int seed) {
        engine::SceneObject* object = engine::SceneObject::Create("Deals");
        object->SetActive(false);
        T* manager = object->AddComponent<T>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->periodTimerController = day;
        manager->SeedRolls(seed);
        object->SetActive(true);
        manager->StartRoutine(manager->LoadingRoutine());
        manager->OffersRefreshed.AddListener(
            base::signals::Signal<>::Callback::Bind(&refreshed, &DispatchCounter::Hit));
        driver.Step();
        return manager;
    }
    DailyDealsManager* StartDaily(int seed = 1) { return Start<DailyDealsManager>(dailyDay, seed); }
    static OfferDataSO& Save() { return *SaveData::OfferData(); }
    void Restart(engine::ScriptBehaviour* manager) {
        engine::Object::DestroyImmediate(manager->GetSceneObject());
        driver.Step();
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> diamond = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDailyDealsOfferGenerator> currencyGenerator =
        engine::Asset::CreateInstance<CurrencyDailyDealsOfferGenerator>();
    std::shared_ptr<FreeDailyDealsOfferGenerator> freeGenerator =
        engine::Asset::CreateInstance<FreeDailyDealsOfferGenerator>();
    std::shared_ptr<FreeAdvertisingDealsOfferGenerator> cornerGenerator =
        engine::Asset::CreateInstance<FreeAdvertisingDealsOfferGenerator>();
    OfferManager* offers = nullptr;
    BaseTimerController* dailyDay = nullptr;
    DispatchCounter refreshed;
};

TEST_F(ShopDealsManagersTest, AFirstStartRollsOnceRunsTheDayToLocalMidnightAndLeavesOneVideoRefresh) {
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
    EXPECT_EQ(refreshed.count, 1);

    AdvertisingCornerManager* corner = Start<AdvertisingCornerManager>(DayTimer("corner_day"), 2);
    EXPECT_EQ(corner->CurrentFreeOffers.size(), 6U);
    EXPECT_TRUE(corner->CurrentCurrencyOffers.empty());
    EXPECT_EQ(Save().CurrentFreeAdvertisingDeals().size(), 6U);
    EXPECT_EQ(corner->AdRefreshCountLeft(), 1);
}

TEST_F(ShopDealsManagersTest, ARestartTheSameDayRestoresTheDealsAndTheirClaimedFlags) {
    DailyDealsManager* daily = StartDaily();
    daily->CurrentFreeOffers.front()->RewardInstance()->SetIsClaimed(true);
    daily->CurrentCurrencyOffers[2]->RewardInstance()->SetIsClaimed(true);
    daily->SaveCurrentOffers();
    const auto freeIds = IdsOf(daily->CurrentFreeOffers);
    const auto currencyIds = IdsOf(daily->CurrentCurrencyOffers);
    daily->SetAdRefreshCountLeft(0);
    Restart(daily);
    clock->Advance(TimeSpan::FromMinutes(30));

    daily = StartDaily(99);
    EXPECT_EQ(IdsOf(daily->CurrentFreeOffers), freeIds);
    EXPECT_EQ(IdsOf(daily->CurrentCurrencyOffers), currencyIds);
    EXPECT_TRUE(daily->CurrentFreeOffers.front()->RewardInstance()->IsClaimed());
    EXPECT_FALSE(daily->IsAvailableFreeDeal());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(daily->CurrentCurrencyOffers[i]->RewardInstance()->IsClaimed(), i == 2) << i;
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0);
    ASSERT_TRUE(daily->CurrentCurrencyOffers[0]->Price);
    EXPECT_EQ(daily->CurrentCurrencyOffers[0]->Price->Value(), 100);
}

TEST_F(ShopDealsManagersTest, TheDayEndingWhileOpenRollsSavesAndAnnouncesAtTheEndOfTheFrame) {
    DailyDealsManager* daily = StartDaily();
    daily->SetAdRefreshCountLeft(0);
    const auto before = daily->CurrentCurrencyOffers;
    const int announced = refreshed.count;
    clock->Advance(TimeSpan::FromHours(2) + TimeSpan::FromSeconds(1));
    driver.Step();
    driver.Step();
    EXPECT_NE(daily->CurrentCurrencyOffers, before);
    EXPECT_EQ(daily->CurrentCurrencyOffers.size(), 5U);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 1);
    EXPECT_EQ(refreshed.count, announced + 1);
    EXPECT_TRUE(dailyDay->IsRunning());
    EXPECT_NEAR(dailyDay->GetRemainingTime(), 24 * 3600.0, 2.0);
    std::vector<std::string> saved;
    for (const KeptJson& json : Save().CurrentCurrencyDailyDeals()) saved.push_back(json.Json);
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
    EXPECT_EQ(daily->CurrentFreeOffers.front(), freeDeal);
    EXPECT_TRUE(freeDeal->RewardInstance()->IsClaimed());
    EXPECT_NE(daily->CurrentCurrencyOffers, before);
    EXPECT_EQ(daily->AdRefreshCountLeft(), 1);
    daily->SetAdRefreshCountLeft(0);
    daily->ManualRefreshOffers();
    EXPECT_EQ(daily->AdRefreshCountLeft(), 0) << "only a daily refresh gives video refreshes back";

    AdvertisingCornerManager* corner = Start<AdvertisingCornerManager>(DayTimer("corner_day"), 2);
    const auto cornerBefore = corner->CurrentFreeOffers;
    corner->ManualRefreshOffers();
    EXPECT_EQ(corner->CurrentFreeOffers.size(), 6U);
    EXPECT_NE(corner->CurrentFreeOffers, cornerBefore);
}

TEST_F(ShopDealsManagersTest, SavedDealsThatDoNotReadAreRolledAnewWithAWarningAndTheCountersStay) {
    dailyDay->StartTimer(600.0f);
    driver.Step();
    Save().SetDailyDealsAdRefreshLeft(0);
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
    EXPECT_EQ(Save().CurrentFreeDailyDeal()->Json.find("Gone"), std::string::npos);
}

TEST_F(ShopDealsManagersTest, ADayWithoutAFreeDealSavesNoneAndRestoresItsCurrencyDeals) {
    freeGenerator->packs.clear();
    DailyDealsManager* daily = StartDaily();
    EXPECT_TRUE(daily->CurrentFreeOffers.empty());
    EXPECT_FALSE(daily->IsAvailableFreeDeal());
    EXPECT_FALSE(Save().CurrentFreeDailyDeal());
    daily->CurrentCurrencyOffers[0]->RewardInstance()->SetIsClaimed(true);
    daily->SaveCurrentOffers();
    const auto ids = IdsOf(daily->CurrentCurrencyOffers);
    Restart(daily);
    daily = StartDaily(42);
    EXPECT_EQ(IdsOf(daily->CurrentCurrencyOffers), ids);
    EXPECT_TRUE(daily->CurrentCurrencyOffers[0]->RewardInstance()->IsClaimed());
}

TEST_F(ShopDealsManagersTest, TheRemoteConfigSetsRangesPriceAndVideoRefreshesAndRefusesBadValues) {
    DailyDealsManager* daily = StartDaily();
    const auto designed = daily->CurrentRefreshPrice;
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
    for (const char* bad : {R"({"RefreshPrice":{"UID":"Diamond","V":-1}})", R"({"RefreshPrice":"cheap"})",
                            R"({"DailyAdRefreshCount":"many"})", R"({"GemOffersRegularRange":"wide"})"}) {
        engine::LogCapture capture;
        daily->ApplyRemoteConfig(RemoteDataValue(bad));
        EXPECT_TRUE(capture.Contains("is not applied")) << bad;
        EXPECT_EQ(daily->CurrentRefreshPrice, applied) << bad;
        EXPECT_EQ(daily->_adRefreshDailyCount, 3) << bad;
        EXPECT_EQ(daily->_gemOffersRegularRange.y, 3.0f) << bad;
    }
    clock->Advance(TimeSpan::FromHours(3));
    driver.Step();
    driver.Step();
    EXPECT_EQ(daily->AdRefreshCountLeft(), 3);
}

TEST_F(ShopDealsManagersTest, OffersAreFoundByIdInTheCurrencyPacksFirst) {
    auto twin = std::make_shared<FreeDealDefinition>("C3");
    twin->SetRewardDefinition(std::make_shared<CurrencyIntRewardDefinition>(diamond, 2));
    freeGenerator->packs.front()->offerDefinitions.push_back(twin);
    DailyDealsManager* daily = StartDaily();
    EXPECT_EQ(daily->GetOfferByID("C3"), currencyGenerator->packs.front()->offerDefinitions[3]);
    EXPECT_EQ(daily->GetOfferByID("DailyFree1"), freeGenerator->packs.front()->offerDefinitions[1]);
    EXPECT_EQ(daily->GetOfferByID("none"), nullptr);
    EXPECT_TRUE(daily->IsAvailableFreeDeal());
    daily->CurrentFreeOffers.front()->RewardInstance()->SetIsClaimed(true);
    EXPECT_FALSE(daily->IsAvailableFreeDeal());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
