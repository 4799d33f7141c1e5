/*
 * Follows a pack of pooled special offers as its timer ends, pauses, or runs out while no manager
 * exists, and as it is upgraded or restarted. The state is split between the pack's saved position
 * (pool, offer, display count) and a timer called "packTimer"; the manager created by Start reads
 * both and moves the position on. Tests therefore set the position and timer with Place before
 * Start, then step the driver to let the manager react. A last test looks at the generator alone,
 * without this fixture.
 */
#include "meta/offers/pooled/SpecialOfferDefinition.h"
#include "meta/offers/pooled/SpecialOfferGenerator.h"
#include "meta/offers/pooled/SpecialOfferManager.h"
#include "meta/offers/pooled/SpecialOfferPool.h"
#include "meta/offers/pooled/SpecialOfferPoolPack.h"
#include "meta/offers/pooled/SpecialOfferPooledHolder.h"
#include "meta/offers/pooled/SpecialOffersGlobalData.h"

#include "meta/records/OfferDataSO.h"
#include "meta/records/SpecialOfferPoolPackData.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataStorage.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;
using Holder = std::shared_ptr<SpecialOfferPooledHolder>;

// A pack with the pools L (a, b) and H (c, d, e); a runs 30 s, every other offer 2 min.
class PooledSpecialOffersTest : public SaveDataTest {
protected:
    PooledSpecialOffersTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
        LoadAll();
        engine::SceneObject* object = engine::SceneObject::Create("Timers");
        object->SetActive(false);
        object->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        object->SetActive(true);
        driver.Step();
        // The offers are told apart by the first character of the ID, so 'a' gets 30 s and the
        // others 120 s.
        for (const char* id : {"a", "b", "c", "d", "e"}) offer[id] = MakeHolder(id, *id == 'a' ? 30 : 120);
        pack = engine::Asset::CreateInstance<SpecialOfferPoolPack>();
        pack->uniqueID = "pack";
        pack->pools = {SpecialOfferPool{"L", {offer["a"], offer["b"]}},
                       SpecialOfferPool{"H", {offer["c"], offer["d"], offer["e"]}}};
        data = engine::Asset::CreateInstance<SpecialOffersGlobalData>();
        // The pack has to be in the registered global data before Start, since the manager is
        // handed no packs directly.
        data->SetPoolPacks({pack});
        GlobalData::RegisterData<SpecialOffersGlobalData>(data);
    }
    ~PooledSpecialOffersTest() override {
        engine::World::Reset();
        DateTime::ResetClock();
    }
    static Holder MakeHolder(const std::string& id, int seconds) {
        auto holder = engine::Asset::CreateInstance<SpecialOfferPooledHolder>();
        holder->offerDefinition = std::make_shared<pooled::SpecialOfferDefinition>(id);
        holder->offerDefinition->duration = TimeSpan::FromSeconds(seconds);
        return holder;
    }
    SpecialOfferManager* Start() {
        engine::SceneObject* object = engine::SceneObject::Create("PooledOffers");
        // Inactive until the protection type and the seed are set, so the manager does not start
        // with its defaults. The fixed seed makes its random choices repeat from run to run.
        object->SetActive(false);
        manager = object->AddComponent<SpecialOfferManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        manager->SeedChoices(5);
        object->SetActive(true);
        driver.Step();
        return manager;
    }
    // Destroys just the manager. The timers, the pack and the saved position live on, so a
    // following Start picks up where the old manager stopped.
    void Restart() {
        engine::Object::DestroyImmediate(manager->GetSceneObject());
        driver.Step();
    }
    static ITimerManager& Timers() { return *Service<ITimerManager>(); }
    // The saved position as "pool offer count".
    std::string Position() const {
        const SpecialOfferPoolPackData position = pack->CurrentData();
        // A missing pool or offer prints as "-", so an unset position stays readable in a failed
        // comparison.
        return position.currentPoolID.value_or("-") + " " + position.currentOffer.value_or("-") + " " +
               std::to_string(position.displayedOffers);
    }
    void Place(const std::string& pool, const std::string& id, int shown, bool running = true) {
        pack->SetCurrentData({pool, id, shown});
        // The timer's name is the pack's uniqueID followed by "Timer". With running set to false
        // the position stands without a timer.
        if (running) Timers().CreateTimer("packTimer", 120.0f);
    }
    void EndTheTimer() {
        // Expiring does not move the pack by itself within this helper; the step after it gives
        // the manager its frame to react.
        Timers().ExpireActiveTimer("packTimer", true, true);
        driver.Step();
    }
    double Remaining() {
        TimeSpan span;
        // -1 marks a missing timer, which cannot be mistaken for one with no time left.
        return Timers().GetRemainingTimeSpan("packTimer", span) ? span.TotalSeconds() : -1.0;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    std::map<std::string, Holder> offer;
    std::shared_ptr<SpecialOfferPoolPack> pack;
    std::shared_ptr<SpecialOffersGlobalData> data;
    SpecialOfferManager* manager = nullptr;
};

TEST_F(PooledSpecialOffersTest, EachTimerEndMovesOnThroughThePoolAndThenStepsDownForGood) {
    Place("H", "c", 1);
    Start();
    EXPECT_EQ(Position(), "H c 1") << "a running offer is kept";
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        EndTheTimer();
        seen.push_back(Position());
    }
    // From c in H the pack shows d and e, then drops to L, where the count starts again at 1. L is
    // the lowest pool, so after b it wraps to a, and the count runs on to 3 and 4 without a return
    // to H.
    EXPECT_EQ(seen, (std::vector<std::string>{"H d 2", "H e 3", "L a 1", "L b 2", "L a 3", "L b 4"}));
    EXPECT_TRUE(Timers().IsTimerRunning("packTimer"));
}

TEST_F(PooledSpecialOffersTest, ANewPackStartsAtTheFirstOfferAndAnOfferRunsAtLeastAMinute) {
    Start();
    EXPECT_EQ(Position(), "L a 1");
    // a's 30 s are raised to 60.
    EXPECT_NEAR(Remaining(), 60.0, 1.0);
    // One second past the raised 60. There is one step more than in EndTheTimer, because the timer
    // manager must first find by the clock that the time is up.
    clock->Advance(TimeSpan::FromSeconds(61));
    driver.Step();
    driver.Step();
    EXPECT_EQ(Position(), "L b 2");
    EXPECT_NEAR(Remaining(), 120.0, 1.0);
}

TEST_F(PooledSpecialOffersTest, APausedTimerMovesThePackOnLikeAnEndedOne) {
    Place("H", "d", 2);
    Start();
    // The timer still has time left, so it is the pause alone that moves the pack from d to e. A
    // new running timer must then take the place of the paused one.
    Timers().PauseRunningTimer("packTimer");
    driver.Step();
    EXPECT_EQ(Position(), "H e 3");
    EXPECT_TRUE(Timers().IsTimerRunning("packTimer"));
}

TEST_F(PooledSpecialOffersTest, PositionsAreSavedAndARestartGoesOnFromThem) {
    Start();
    EndTheTimer();
    ASSERT_EQ(Position(), "L b 2");
    // Written at the end of the frame: the file read back holds it.
    driver.Step();
    // Reads the file again over the values in memory, so the check below sees what was really
    // written.
    SaveData::OfferDataDS()->Load(true);
    EXPECT_EQ(Position(), "L b 2");
    Restart();
    Start();
    EXPECT_EQ(Position(), "L b 2") << "the running offer survives the restart";
    // b is the last offer of L, so the next one is a again; the count carries on across the
    // restart, from 2 to 3.
    EndTheTimer();
    EXPECT_EQ(Position(), "L a 3");
}

TEST_F(PooledSpecialOffersTest, AnOfferWhoseTimerEndedWhileClosedMovesOnAtStart) {
    Start();
    EndTheTimer();
    Restart();
    // The ten minutes pass with no manager alive, and the step lets the timer end unobserved.
    // Start has to find the ended timer itself. It moves on by one offer, from b to a, although
    // the time would have covered several two-minute offers.
    clock->Advance(TimeSpan::FromMinutes(10));
    driver.Step();
    Start();
    EXPECT_EQ(Position(), "L a 3");
    EXPECT_TRUE(Timers().IsTimerRunning("packTimer"));
}

TEST_F(PooledSpecialOffersTest, UpgradesPreferTheHigherOffersOfTheCurrentOne) {
    // Where several offers may be chosen, the set lists each allowed position. An upgrade from L
    // lands in H with the count back at 1: a listed higher offer wins if it belongs to H,
    // otherwise the whole of H is open. At c in the top pool the upgrade goes to the next offer,
    // d, also with count 1.
    const struct {
        const char* what;
        std::string pool;
        std::string current;
        std::vector<Holder> higher;
        std::set<std::string> expected;
    } cases[] = {
        {"a's higher offer e", "L", "a", {offer["e"]}, {"H e 1"}},
        {"no higher offers", "L", "a", {}, {"H c 1", "H d 1", "H e 1"}},
        {"a higher offer outside the pool above", "L", "a", {offer["b"]}, {"H c 1", "H d 1", "H e 1"}},
        {"already in the top pool", "H", "c", {}, {"H d 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer[c.current]->possibleHigherOffers = c.higher;
        // The count starts at 2, so the 1 expected afterwards proves that the upgrade reset it.
        Place(c.pool, c.current, 2);
        Start();
        manager->TryUpgradeOfferPool(pack);
        EXPECT_TRUE(c.expected.count(Position())) << Position();
        EXPECT_NEAR(Remaining(), 120.0, 1.0);
        // The holders are shared by all cases, so a list left behind would steer a later case that
        // uses the same offer.
        offer[c.current]->possibleHigherOffers.clear();
        Restart();
    }
}

TEST_F(PooledSpecialOffersTest, APackWithoutOffersInItsFirstPoolIsLeftOutWithAnErrorNamingIt) {
    // Two kinds of unusable pack: "hollow" has an empty first pool although its second has an
    // offer, and "bare" has no pools at all.
    auto empty = engine::Asset::CreateInstance<SpecialOfferPoolPack>();
    empty->uniqueID = "hollow";
    empty->pools = {SpecialOfferPool{"L", {}}, SpecialOfferPool{"H", {offer["c"]}}};
    auto bare = engine::Asset::CreateInstance<SpecialOfferPoolPack>();
    bare->uniqueID = "bare";
    data->SetPoolPacks({empty, bare, pack});
    std::vector<std::string> errors;
    // The sink holds a reference to the local errors list, so the previous one is put back right
    // after Start, before an ASSERT could leave the test early.
    const auto previous = engine::Log::SetSink([&errors](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    });
    Start();
    engine::Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'hollow'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'bare'"), std::string::npos) << errors[1];
    // The good pack comes last in the list, so this also shows that the two rejected ones do not
    // stop the loading.
    ASSERT_EQ(manager->Packs().size(), 1u);
    EXPECT_EQ(Position(), "L a 1");
    EXPECT_FALSE(Timers().IsTimerActive("hollowTimer"));
}

TEST(SpecialOfferGeneratorTest, ListsTheHoldersOffersAndFindsThemById) {
    auto generator = engine::Asset::CreateInstance<SpecialOfferGenerator>();
    auto first = engine::Asset::CreateInstance<SpecialOfferPooledHolder>();
    first->SetSaveID("p1");
    auto second = engine::Asset::CreateInstance<SpecialOfferPooledHolder>();
    second->SetSaveID("p2");
    // The null entry in the middle must be skipped without leaving a gap, which puts "p2" at index
    // 1 of the offers.
    generator->offerHolders = {first, nullptr, second};
    const auto offers = generator->RealCurrencyOffers();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1]->OfferID(), "p2");
    EXPECT_EQ(generator->GetSpecialOfferHolder("p2"), second);
    EXPECT_EQ(generator->GetSpecialOffer("p1"), first->offerDefinition);
    // The special-offer lookup and the general IAP lookup must lead to the same definition object,
    // not to a copy.
    EXPECT_EQ(generator->GetIAPOffer("p1"), first->offerDefinition);
    EXPECT_EQ(generator->GetSpecialOfferHolder("p3"), nullptr);
    EXPECT_EQ(generator->GetSpecialOffer("p3"), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
