/*
 * Follows timed packs from their durations and weighted draws, through the service that saves and
 * renews them, to the window that shows them. The first tests call the static rules and the
 * generator directly, without a world. The later ones build on a fixture with a manual clock,
 * loaded saves, timers and an offer service. There the manager takes its packs from the generator,
 * stores them in the offer data, runs one timer for each kind and signals changes, which the
 * window answers by refreshing the shown tab. The order of setup matters: saves and services come
 * first, then the manager, then the window.
 */
#include "meta/offers/timed/TimedOfferDefinition.h"
#include "meta/offers/timed/TimedOfferPack.h"
#include "meta/offers/timed/TimedPackItemDisplayController.h"
#include "meta/offers/timed/TimedPackOfferGenerator.h"
#include "meta/offers/timed/TimedPacksManager.h"
#include "meta/offers/timed/TimedPacksWindowController.h"

#include "meta/offers/OfferManager.h"
#include "meta/records/OfferDataSO.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/offers/IOfferManager.h"
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/LocalTimerManager.h"
#include "economy/ui/ARewardDefinitionDisplayController.h"

#include "services/purchasing/views/IAPOfferPurchaseButton.h"

#include "view/states/StatePresetBehaviour.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataStorage.h"
#include "persistence/storage/KeptJson.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "base/signals/Signal.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Counts how often it is applied, so a test can tell which tab's preset the window used.
class TimedPacksCountingPreset : public StatePresetBehaviour {
public:
    int applied = 0;
    void Apply() override { ++applied; }
};

ENGINE_REGISTER_TYPE(TimedPacksCountingPreset, "Tests.Meta.TimedPacksCountingPreset", "Tests", StatePresetBehaviour);

namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::DateTimeKind;
using base::runtime::TimeSpan;

// Offer ids and multipliers follow from the index: Pack("daily_b", 1.0f, 3) holds daily_b_0,
// daily_b_1 and daily_b_2 with multipliers 2, 3 and 4. The window tests' "x2" and "x3" come from
// here.
std::shared_ptr<TimedOfferPack> Pack(const std::string& id, float weight = 1.0f, int offers = 2) {
    auto pack = std::make_shared<TimedOfferPack>(id);
    pack->baseWeight = weight;
    for (int i = 0; i < offers; ++i) {
        auto offer = std::make_shared<TimedOfferDefinition>(id + "_" + std::to_string(i));
        offer->infoValueMultiplier = 2 + i;
        pack->offers.push_back(offer);
    }
    return pack;
}

// A null entry is written as "null", so a merge that let one in fails with a readable list instead
// of a crash.
std::vector<std::string> IdsOf(const TimedPackOfferGenerator::PackList& packs) {
    std::vector<std::string> ids;
    for (const auto& pack : packs) ids.push_back(pack ? pack->offerPackID : "null");
    return ids;
}

// A signal target that is bound by address, so it has to outlive the signals it listens to.
struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

TEST(TimedPackDurations, DailyRunsToTheNextMidnightAndLimitedToTheMondayAfterTheNextSunday) {
    // 2026-03-07 is a Saturday.
    const struct {
        const char* when;
        DateTime now;
        // Time left until the next 00:00. Exactly at midnight it is zero, not a full day.
        TimeSpan daily;
        // Time until Sunday 00:00 plus one day. From Saturday 15:00 that is 9 + 24 = 33 hours. On
        // Sunday at 00:00:00 the wait is zero and 24 hours remain, but one second later the
        // following Sunday counts, which gives 8 days less a second. Sunday 10:00 likewise gives 6
        // days 14 hours plus a day.
        TimeSpan limited;
    } cases[] = {
        {"Saturday 15:00", DateTime(2026, 3, 7, 15, 0, 0), TimeSpan::FromHours(9), TimeSpan::FromHours(33)},
        {"Sunday 10:00", DateTime(2026, 3, 8, 10, 0, 0), TimeSpan::FromHours(14), TimeSpan(7, 14, 0, 0)},
        {"Sunday 00:00:00", DateTime(2026, 3, 8, 0, 0, 0), TimeSpan(), TimeSpan::FromHours(24)},
        {"Sunday 00:00:01", DateTime(2026, 3, 8, 0, 0, 1), TimeSpan(23, 59, 59),
         TimeSpan::FromDays(8) - TimeSpan::FromSeconds(1)},
        {"Monday 22:00", DateTime(2026, 3, 2, 22, 0, 0), TimeSpan::FromHours(2), TimeSpan(6, 2, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        EXPECT_EQ(TimedPacksManager::DailyPackDuration(c.now), c.daily);
        EXPECT_EQ(TimedPacksManager::LimitedTimePackDuration(c.now), c.limited);
    }
}

TEST(TimedPackOfferGeneratorTest, TheOffersListDailyThenLimitedAndPacksAreFoundById) {
    auto generator = engine::Asset::CreateInstance<TimedPackOfferGenerator>();
    generator->dailyPacks = {Pack("d1"), Pack("d2", 1.0f, 1)};
    generator->limitedTimePacks = {Pack("w1")};
    std::vector<std::string> ids;
    for (const auto& offer : generator->RealCurrencyOffers()) ids.push_back(offer->OfferID());
    // The second daily pack was built with a single offer, hence no d2_1.
    EXPECT_EQ(ids, (std::vector<std::string>{"d1_0", "d1_1", "d2_0", "w1_0", "w1_1"}));
    // Compares pointers: the lookup has to return the pack's own offer object, not an equal copy.
    EXPECT_EQ(generator->GetIAPOffer("w1_1"), generator->limitedTimePacks[0]->offers[1]);

    std::shared_ptr<TimedOfferPack> found;
    EXPECT_TRUE(generator->GetDailyPack("d2", found));
    EXPECT_EQ(found, generator->dailyPacks[1]);
    // The variable still holds d2 from the lookup above, so the null check after this shows that a
    // failed lookup clears it. The id exists, but in the other kind's list.
    EXPECT_FALSE(generator->GetDailyPack("w1", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(generator->GetLimitedTimePack("w1", found));
    EXPECT_FALSE(generator->GetLimitedTimePack("d1", found));
}

TEST(TimedPackOfferGeneratorTest, DrawsFollowTheWeightsAndNeverPickAWeightlessPackBesideAWeightedOne) {
    auto generator = engine::Asset::CreateInstance<TimedPackOfferGenerator>();
    // A fixed seed makes the draws repeatable, so the bounds below can't fail now and then by
    // chance.
    generator->SeedDraws(7);
    // With no packs to choose from, the draw gives null; callers have to expect that.
    EXPECT_EQ(generator->GenerateRandomDailyPack(), nullptr);
    generator->dailyPacks = {Pack("zero", 0.0f), Pack("light", 1.0f), Pack("heavy", 3.0f)};
    std::map<std::string, int> drawn;
    // The weights 0, 1 and 3 add up to 4, so about 100 of the 400 draws should be light and 300
    // heavy. The bounds below leave room around those numbers.
    for (int i = 0; i < 400; ++i) ++drawn[generator->GenerateRandomDailyPack()->offerPackID];
    EXPECT_EQ(drawn["zero"], 0);
    EXPECT_GT(drawn["heavy"], 2 * drawn["light"]);
    EXPECT_GT(drawn["light"], 40);
    // Only weightless packs: one of them is still drawn rather than none.
    generator->limitedTimePacks = {Pack("a", 0.0f), Pack("b", 0.0f)};
    // The weights add up to zero here, so a choice by share of the total alone would have nothing
    // to go by.
    ASSERT_NE(generator->GenerateRandomLimitedTimePack(), nullptr);
}

TEST(TimedPackOfferGeneratorTest, ARemoteListAddsItsNewIdsAfterTheLocalPacksAndLeavesTheRestAsItWas) {
    const auto localA = Pack("a");
    const auto local = TimedPackOfferGenerator::PackList{localA, Pack("b")};
    // A remote pack whose id is already known is dropped, so the "a" of weight 9 doesn't replace
    // the local one. A merge is all or nothing: in the error case "c" comes before the null entry
    // and still must not stay in the list.
    const struct {
        const char* what;
        TimedPackOfferGenerator::PackList remote;
        RemoteUpdateResolveResult result;
        std::vector<std::string> ids;
    } cases[] = {
        {"merged", {Pack("a", 9.0f), Pack("c")}, RemoteUpdateResolveResult::Success, {"a", "b", "c"}},
        {"failed", {Pack("c")}, RemoteUpdateResolveResult::Fail, {"a", "b"}},
        {"error while merging", {Pack("c"), nullptr}, RemoteUpdateResolveResult::Success, {"a", "b"}},
        {"empty", {}, RemoteUpdateResolveResult::Success, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own list, but the copies share the same pack objects. That is why the
        // weight is checked too: a merge that wrote into the local pack would keep the ids and the
        // pointer.
        TimedPackOfferGenerator::PackList packs = local;
        // Swallows what the merge may log. The earlier sink is put back before the expectations
        // run.
        const auto previous = engine::Log::SetSink([](const engine::LogEntry&) {});
        TimedPackOfferGenerator::MergeRemotePacks(packs, c.remote, c.result);
        engine::Log::SetSink(previous);
        EXPECT_EQ(IdsOf(packs), c.ids);
        EXPECT_EQ(packs.front(), localA);
        EXPECT_FLOAT_EQ(packs.front()->baseWeight, 1.0f);
    }
}

// The save loaded, a manual clock on Monday 2026-03-02 22:00 local, a timer service, the game's offer
// service with a generator of two daily packs and two limited-time packs, and the two kinds' timers.
class TimedPacksWorld : public SaveDataTest {
protected:
    // The clock is set before the saves load and before any timer or service exists, so they all
    // start from the same instant. 21:00 UTC with the one-hour offset is 22:00 local.
    TimedPacksWorld()
        : clock(std::make_shared<base::runtime::ManualClock>(DateTime(2026, 3, 2, 21, 0, 0, DateTimeKind::Utc),
                                                             TimeSpan::FromHours(1))) {
        DateTime::SetClock(clock);
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        generator->dailyPacks = {Pack("daily_a"), Pack("daily_b", 1.0f, 3)};
        generator->limitedTimePacks = {Pack("week_a"), Pack("week_b")};
        // Keeps the random draws of the manager the same from run to run; the tests still accept
        // either pack where the draw decides.
        generator->SeedDraws(3);
        offers = engine::SceneObject::Create("Offers")->AddComponent<OfferManager>();
        offers->OfferGenerators = {generator};
        // Gives the timer and offer services a frame before the first timer is created.
        driver.Step();
        daily = Timer("timed_daily");
        limited = Timer("timed_limited");
    }
    ~TimedPacksWorld() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }
    // The id is set while the object is inactive, so the timer already has it when it is
    // activated.
    BaseTimerController* Timer(const std::string& id) {
        engine::SceneObject* object = engine::SceneObject::Create(id);
        object->SetActive(false);
        auto* timer = object->AddComponent<BaseTimerController>();
        timer->_timerID = id;
        object->SetActive(true);
        driver.Step();
        return timer;
    }
    // Stands for a launch: creates the manager, wires both timers and runs its loading routine.
    // The listeners are attached before the routine starts, so the draws made while loading are
    // counted. Every call binds the same two counters, which means counts add up over several
    // launches unless a test resets them.
    TimedPacksManager* Start() {
        engine::SceneObject* object = engine::SceneObject::Create("TimedPacks");
        object->SetActive(false);
        auto* manager = object->AddComponent<TimedPacksManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->dailyPacksTimer = daily;
        manager->limitedTimePacksTimer = limited;
        object->SetActive(true);
        manager->DailyPacksChanged.AddListener(base::signals::Signal<>::Callback::Bind(&dailyChanged, &Counter::Hit));
        manager->LimitedTimePacksChanged.AddListener(
            base::signals::Signal<>::Callback::Bind(&limitedChanged, &Counter::Hit));
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
        return manager;
    }
    // Does just the closing half: it destroys the manager, and the test calls Start() again for
    // the new one. Saves, timers and the offer service stay alive in between. The old manager
    // pointer must not be used afterwards.
    void Restart(TimedPacksManager* manager) {
        engine::Object::DestroyImmediate(manager->GetSceneObject());
        driver.Step();
    }
    static OfferDataSO& Save() { return *SaveData::OfferData(); }
    static std::string IdOf(const std::shared_ptr<TimedOfferPack>& pack) { return pack ? pack->offerPackID : "none"; }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::shared_ptr<TimedPackOfferGenerator> generator = engine::Asset::CreateInstance<TimedPackOfferGenerator>();
    OfferManager* offers = nullptr;
    BaseTimerController* daily = nullptr;
    BaseTimerController* limited = nullptr;
    Counter dailyChanged;
    Counter limitedChanged;
};

TEST_F(TimedPacksWorld, AFirstLaunchDrawsBothKindsSavesThemAndRunsTheirTimers) {
    ASSERT_FALSE(Save().CurrentDailyPackOffer());
    TimedPacksManager* manager = Start();
    EXPECT_EQ(Service<TimedPacksManager>(), manager);
    const auto day = manager->CurrentDailyPackOffer();
    const auto week = manager->CurrentLimitedTimePackOffer();
    ASSERT_TRUE(day);
    ASSERT_TRUE(week);
    EXPECT_TRUE(day->offerPackID == "daily_a" || day->offerPackID == "daily_b") << day->offerPackID;
    EXPECT_TRUE(week->offerPackID == "week_a" || week->offerPackID == "week_b") << week->offerPackID;
    EXPECT_TRUE(Save().CurrentDailyPackOffer());
    EXPECT_TRUE(Save().CurrentLimitedTimePackOffer());
    // Written at the end of the frame: the file read back holds both.
    driver.Step();
    // The ids compared below must survive this load, so a pack held merely in memory would not
    // pass.
    SaveData::OfferDataDS()->Load(true);
    EXPECT_EQ(IdOf(manager->CurrentDailyPackOffer()), day->offerPackID);
    EXPECT_EQ(IdOf(manager->CurrentLimitedTimePackOffer()), week->offerPackID);
    ASSERT_TRUE(daily->IsRunning());
    ASSERT_TRUE(limited->IsRunning());
    // Monday 22:00 local: two hours to midnight, then Tuesday to Sunday 00:00 and one day more.
    EXPECT_NEAR(daily->GetRemainingTime(), 2 * 3600.0, 1.0);
    EXPECT_NEAR(limited->GetRemainingTime(), (6 * 24 + 2) * 3600.0, 1.0);
    // One signal per kind: the first draw is announced once, although the pack is also saved and
    // its timer started.
    EXPECT_EQ(dailyChanged.count, 1);
    EXPECT_EQ(limitedChanged.count, 1);
}

TEST_F(TimedPacksWorld, TheSavedPacksComeBackWholeAfterARestart) {
    TimedPacksManager* manager = Start();
    // Replaces whatever was drawn with the three-offer pack, so the reload has a known list to
    // restore. This is the second daily change after the one from loading, which is where the
    // count of 2 below comes from.
    manager->InitializeDailyPacks("daily_b");
    const std::string week = IdOf(manager->CurrentLimitedTimePackOffer());
    Restart(manager);
    EXPECT_EQ(Service<TimedPacksManager>(), nullptr) << "a destroyed service is no longer found";
    clock->Advance(TimeSpan::FromMinutes(30));

    manager = Start();
    const auto day = manager->CurrentDailyPackOffer();
    ASSERT_TRUE(day);
    EXPECT_EQ(day->offerPackID, "daily_b");
    ASSERT_EQ(day->offers.size(), 3u);
    EXPECT_EQ(day->offers[2]->OfferID(), "daily_b_2");
    // Index 2 gives 2 + 2 = 4; the multiplier has to come back along with the ids.
    EXPECT_EQ(day->offers[2]->infoValueMultiplier, 4);
    EXPECT_EQ(IdOf(manager->CurrentLimitedTimePackOffer()), week);
    EXPECT_EQ(dailyChanged.count, 2) << "the restart drew nothing";
    // Two hours were left at launch and 30 minutes have passed, so 90 remain. A timer started anew
    // would show the same time to midnight, which is why the change count is checked as well.
    EXPECT_NEAR(daily->GetRemainingTime(), 90 * 60.0, 1.0);
}

TEST_F(TimedPacksWorld, ADayEndingWhileOpenOrClosedDrawsANewPackOfThatKindOnly) {
    TimedPacksManager* manager = Start();
    const int weekChanges = limitedChanged.count;
    // Moves from Monday 22:00 to Tuesday 00:00:01. The new daily period therefore runs 23:59:59,
    // one second short of a day, while the limited-time period goes on until the coming Monday.
    clock->Advance(TimeSpan::FromHours(2) + TimeSpan::FromSeconds(1));
    driver.Step();
    driver.Step();
    EXPECT_EQ(dailyChanged.count, 2);
    EXPECT_EQ(limitedChanged.count, weekChanges);
    ASSERT_TRUE(daily->IsRunning());
    EXPECT_NEAR(daily->GetRemainingTime(), 24 * 3600.0 - 1.0, 1.0);

    // Closed across the next midnight: the load finds the timer ended and draws anew.
    Restart(manager);
    // Now Wednesday 01:00:01, past the end of the period that began on Tuesday.
    clock->Advance(TimeSpan::FromHours(25));
    // Cleared so that the count below covers nothing but the new launch.
    dailyChanged.count = 0;
    manager = Start();
    driver.Step();
    EXPECT_EQ(dailyChanged.count, 1);
    ASSERT_TRUE(daily->IsRunning());
    EXPECT_LT(daily->GetRemainingTime(), 24 * 3600.0);
    EXPECT_TRUE(manager->CurrentDailyPackOffer());
}

TEST_F(TimedPacksWorld, APausedTimerCountsAsEndedAndInitialisingByAnUnknownIdChangesNothing) {
    TimedPacksManager* manager = Start();
    const std::string week = IdOf(manager->CurrentLimitedTimePackOffer());
    // An unknown id must neither replace the pack nor raise a signal, so the count stays at the 1
    // from loading.
    manager->InitializeLimitedTimePacks("no such pack");
    EXPECT_EQ(IdOf(manager->CurrentLimitedTimePackOffer()), week);
    EXPECT_EQ(limitedChanged.count, 1);
    // The manager treats a timer that is not running as a finished period: the next frame draws a
    // pack, signals it and starts the timer again. Pausing this timer is therefore no way to hold
    // a pack.
    limited->PauseIfRunning();
    driver.Step();
    EXPECT_EQ(limitedChanged.count, 2);
    EXPECT_TRUE(limited->IsRunning());
}

TEST_F(TimedPacksWorld, WithoutTheGamesOfferServiceNothingStarts) {
    // Takes away the offer service alone; the timers and the loaded saves are still there, so its
    // absence is what stops the manager.
    engine::Object::DestroyImmediate(offers->GetSceneObject());
    driver.Step();
    std::vector<std::string> warnings;
    // The lambda writes into a local vector, so the earlier sink has to be restored before the
    // test ends.
    const auto previous = engine::Log::SetSink([&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
    });
    TimedPacksManager* manager = Start();
    engine::Log::SetSink(previous);
    EXPECT_FALSE(manager->CurrentDailyPackOffer());
    EXPECT_FALSE(Save().CurrentLimitedTimePackOffer());
    EXPECT_FALSE(daily->IsRunning());
    EXPECT_EQ(dailyChanged.count, 0);
    // Exactly one warning, and no pack, save entry, timer or signal beside it.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("inactive"), std::string::npos) << warnings[0];
}

TEST_F(TimedPacksWorld, ASavedPackThatDoesNotReadIsDrawnAnewWithAWarning) {
    // Stored before the manager starts, since loading is when the saved pack is read. The text is
    // valid JSON, but "offers" holds a number where a list belongs.
    Save().SetCurrentDailyPackOffer(KeptJson{R"({"offerPackID":"x","offers":7})"});
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
    });
    TimedPacksManager* manager = Start();
    engine::Log::SetSink(previous);
    EXPECT_NE(IdOf(manager->CurrentDailyPackOffer()), "x");
    // Needed next to the check above, because IdOf gives "none" for a missing pack and that also
    // differs from "x".
    EXPECT_TRUE(manager->CurrentDailyPackOffer());
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("daily"), std::string::npos) << warnings[0];
}

// A reward definition display that counts the times it was hidden.
class HideCountingDisplay : public ARewardDefinitionDisplayController {
public:
    void SetRewardDefinition(const IRewardDefinition*) override {}
    void Hide() override { ++hides; }
    void CleanDisplay() override {}
    int hides = 0;
};

// The packs' world with the service started and a window of two item displays (each with its
// multiplier text and purchase button), the tab buttons, the two presets and a scroller.
class TimedPacksWindowTest : public TimedPacksWorld {
protected:
    // The base fixture is complete by now, so the manager can start. Both packs are then chosen by
    // id, which gives the window tests fixed offers whatever was drawn. The window stays inactive
    // until its pool, buttons, presets and scroller are set.
    TimedPacksWindowTest() {
        manager = Start();
        manager->InitializeDailyPacks("daily_a");
        manager->InitializeLimitedTimePacks("week_b");
        engine::SceneObject* object = engine::SceneObject::Create("TimedPacksWindow");
        object->SetActive(false);
        window = object->AddComponent<TimedPacksWindowController>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* itemObject = engine::SceneObject::Create("Item" + std::to_string(i));
            itemObject->GetTransform()->SetParent(object->GetTransform());
            auto* item = itemObject->AddComponent<TimedPackItemDisplayController>();
            item->valueMultiplierText = itemObject->AddComponent<engine::RichTextLabel>();
            item->iapPurchaseButton = itemObject->AddComponent<IAPOfferPurchaseButton>();
            window->itemDisplayPool.push_back(item);
            items.push_back(item);
        }
        // The chained assignment gives the window and the fixture the same button, so a test can
        // press it directly.
        window->dailyPacksButton = dailyButton = object->AddComponent<engine::Button>();
        engine::SceneObject* other = engine::SceneObject::Create("LimitedButton");
        other->GetTransform()->SetParent(object->GetTransform());
        window->limitedTimePacksButton = limitedButton = other->AddComponent<engine::Button>();
        window->dailyPacksStatePreset = dailyPreset = object->AddComponent<TimedPacksCountingPreset>();
        window->limitedTimePacksStatePreset = limitedPreset = other->AddComponent<TimedPacksCountingPreset>();
        window->scroller = scroll = object->AddComponent<engine::ScrollRect>();
        object->SetActive(true);
        driver.Step();
    }
    void Show() { window->OnShowView(nullptr); }
    // "offer xN" of each shown display.
    std::vector<std::string> Shown() const {
        // Built from what the displays hold now, so calling it again after a change shows whether
        // the window refreshed.
        std::vector<std::string> shown;
        for (TimedPackItemDisplayController* item : window->ShownDisplays())
            shown.push_back(item->CurrentOffer->OfferID() + " " + item->valueMultiplierText.Get()->GetText());
        return shown;
    }
    float ScaleOf(int i) const { return items[static_cast<std::size_t>(i)]->GetTransform()->LocalScale().x; }

    TimedPacksManager* manager = nullptr;
    TimedPacksWindowController* window = nullptr;
    std::vector<TimedPackItemDisplayController*> items;
    engine::Button* dailyButton = nullptr;
    engine::Button* limitedButton = nullptr;
    TimedPacksCountingPreset* dailyPreset = nullptr;
    TimedPacksCountingPreset* limitedPreset = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(TimedPacksWindowTest, ItOpensOnTheDailyTabAndGrowsEachOfferInOneAfterAnother) {
    Show();
    EXPECT_EQ(window->CurrentTab(), CurrentTimedPacksTab::DailyPacks);
    EXPECT_GT(dailyPreset->applied, 0);
    EXPECT_EQ(limitedPreset->applied, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"daily_a_0 x2", "daily_a_1 x3"}));
    // The purchase button has to follow the offer as well as the text; otherwise a display could
    // sell something other than it shows.
    EXPECT_EQ(items[1]->iapPurchaseButton.Get()->ProductID().ID, "daily_a_1");
    // Checked before any frame has run: showing the tab shrinks the displays at once, so they are
    // not seen at full size first.
    EXPECT_FLOAT_EQ(ScaleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 0.0f);
    // Latched over all frames, because the two scales are equal again at the start and at the end;
    // one frame with the first ahead is enough.
    bool firstAhead = false;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Step();
        firstAhead = firstAhead || ScaleOf(0) > ScaleOf(1);
    }
    EXPECT_TRUE(firstAhead) << "the second display starts after the first";
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
}

TEST_F(TimedPacksWindowTest, TheTabButtonsSwitchAndOnlyTheShownTabsPackChangeRefreshes) {
    Show();
    limitedButton->OnClick().Invoke();
    EXPECT_EQ(window->CurrentTab(), CurrentTimedPacksTab::LimitedTimePacks);
    EXPECT_EQ(limitedPreset->applied, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"week_b_0 x2", "week_b_1 x3"}));

    // Changes the tab that is not shown. The shown list must stay as it is, and the new pack
    // appears once the daily button is pressed at the end.
    manager->InitializeDailyPacks("daily_b");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"week_b_0 x2", "week_b_1 x3"}));
    manager->InitializeLimitedTimePacks("week_a");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"week_a_0 x2", "week_a_1 x3"}));

    dailyButton->OnClick().Invoke();
    EXPECT_EQ(window->CurrentTab(), CurrentTimedPacksTab::DailyPacks);
    EXPECT_EQ(Shown()[0], "daily_b_0 x2");
}

TEST_F(TimedPacksWindowTest, HidingTheWindowHidesTheRewardOfEveryPooledDisplay) {
    std::vector<HideCountingDisplay*> rewards;
    for (TimedPackItemDisplayController* item : items) {
        rewards.push_back(item->GetSceneObject()->AddComponent<HideCountingDisplay>());
        // Connected before Show(), so the displays already have their reward views when the offers
        // are set.
        item->iapPurchaseButton.Get()->RewardDefinitionDisplay = rewards.back();
    }
    Show();
    // Taken after showing, since filling the displays may hide rewards too; what counts is the one
    // further hide per display.
    const std::vector<int> before{rewards[0]->hides, rewards[1]->hides};
    window->OnHideView(nullptr);
    EXPECT_EQ(rewards[0]->hides, before[0] + 1);
    EXPECT_EQ(rewards[1]->hides, before[1] + 1);
}

TEST_F(TimedPacksWindowTest, APackLargerThanThePoolShowsWhatFitsAndNoPackLeavesTheTabEmpty) {
    // Three offers meet a pool of two displays: the third is left out and a warning names the
    // pack.
    manager->InitializeDailyPacks("daily_b");
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
    });
    Show();
    engine::Log::SetSink(previous);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"daily_b_0 x2", "daily_b_1 x3"}));
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("'daily_b'"), std::string::npos) << warnings[0];

    // With the list empty the random draw finds nothing, and the manager drops the week_b it held
    // instead of keeping it. The tab must then show no display at all, not the daily offers shown
    // before.
    generator->limitedTimePacks.clear();
    manager->InitializeRandomLimitedTimePacks();
    EXPECT_FALSE(manager->CurrentLimitedTimePackOffer());
    limitedButton->OnClick().Invoke();
    EXPECT_TRUE(Shown().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
