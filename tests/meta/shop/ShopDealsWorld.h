/*
 * Sets up, for each test, what a deals service needs before it can start, and offers helpers to
 * start one and to destroy it as a restart would. The constructor installs the clock before it
 * loads the save and creates the timers and the offer service, so those steps already run on
 * manual time. Start then builds a manager on top of them, and Restart removes that manager alone:
 * the save, the day timer and the clock live on, which is what lets a second start restore the
 * first one's deals. The clock and the scene are global, so the destructor resets both.
 */
#pragma once
// The world of the deals tests: the save loaded, a manual clock at 22:00 local time, a timer service,
// "Gold" and "Diamond", the game's offer service with a currency generator of twelve deals (100 coins
// or 10 gems each), a daily free pack of three deals and a corner pack of ten, and the day timer of
// the daily deals. Services started here are seeded and their OffersRefreshed dispatches counted.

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

#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Signals hold its address through Bind, so a counter must stay in place for as long as a signal
// can still call it.
struct DispatchCounter {
    int count = 0;
    void Hit() { ++count; }
};

// A null offer becomes the text "null", so a list with a gap can still be compared and printed.
inline std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<VirtualCurrencyOfferInstance>>& offers) {
    std::vector<std::string> ids;
    for (const auto& offer : offers) ids.push_back(offer ? offer->OfferID() : "null");
    return ids;
}

class ShopDealsWorld : public SaveDataTest {
protected:
    using DateTime = base::runtime::DateTime;
    using TimeSpan = base::runtime::TimeSpan;

    // 21:00 UTC with an offset of one hour is 22:00 local. Midnight is then two hours away locally
    // but three in UTC, so a day measured in the wrong zone shows up in the remaining time.
    ShopDealsWorld()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 21, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        LoadAll();
        gold->SetUniqueID("Gold");
        diamond->SetUniqueID("Diamond");
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // The timer service is inactive until its interval is set, so it begins with that value.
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
        // The generators are handed over before this first frame, so the offer service has them
        // when the frame runs.
        driver.Step();
        dailyDay = DayTimer("daily_deals_day");
    }
    ~ShopDealsWorld() override {
        // The scene goes first, while the manual clock and the fixture's members, such as the
        // counter bound to the signals, still exist.
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // Having both prices leaves it to the roll whether a deal is sold for coins or for gems.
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
            // Ids are the pack's id plus an index from 0, for example DailyFree0 to DailyFree2.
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
        // The id is set before activation, so the timer does not come up without the name it is
        // known by.
        timer->_timerID = id;
        object->SetActive(true);
        driver.Step();
        return timer;
    }
    template <class T>
    T* Start(BaseTimerController* day, int seed) {
        engine::SceneObject* object = engine::SceneObject::Create("Deals");
        // Day timer and seed are in place before the manager becomes active, so its first roll is
        // already repeatable.
        object->SetActive(false);
        T* manager = object->AddComponent<T>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->periodTimerController = day;
        manager->SeedRolls(seed);
        object->SetActive(true);
        // Loading is started by hand and the listener follows. A dispatch made before the listener
        // is added is not counted; one made in the frame below is.
        manager->StartRoutine(manager->LoadingRoutine());
        // All services started in a test report to the same counter, so later checks compare with
        // a count noted beforehand.
        manager->OffersRefreshed.AddListener(
            base::signals::Signal<>::Callback::Bind(&refreshed, &DispatchCounter::Hit));
        driver.Step();
        return manager;
    }
    // The same day timer is passed at every start, so a service started again finds the day still
    // running.
    DailyDealsManager* StartDaily(int seed = 1) { return Start<DailyDealsManager>(dailyDay, seed); }
    static OfferDataSO& Save() { return *SaveData::OfferData(); }
    void Restart(engine::ScriptBehaviour* manager) {
        // The manager is gone after this call, so the caller's pointer is dead and has to be
        // replaced by the next start's result.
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
    // The scene owns this object and the day timer; the fixture only points at them until the
    // world is reset.
    OfferManager* offers = nullptr;
    BaseTimerController* dailyDay = nullptr;
    DispatchCounter refreshed;
};

} // namespace quarnis::test
