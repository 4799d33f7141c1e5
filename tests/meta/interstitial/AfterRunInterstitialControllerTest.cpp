/*
 * Checks when an interstitial follows a run. The controller weighs the rules in its definition,
 * the number of runs started, the videos watched to the end, any purchase, the cooldown timer and
 * whether an advert is ready; the tests set each of these and compare its answer with the shows
 * recorded by the fake advert service. The definition is shared between fixture and controller, so
 * a change to its data applies to the next question. Time moves only when a test advances the
 * manual clock.
 */
#include "meta/interstitial/AfterRunInterstitialController.h"

#include "meta/interstitial/AfterRunInterstitialDefinition.h"

#include "runs/run/IAfterRunInterstitial.h"
#include "runs/rundata/RunDataManager.h"

#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/services/support/FakeAds.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/LocalTimerManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class AfterRunInterstitialControllerTest : public SaveDataTest {
protected:
    AfterRunInterstitialControllerTest()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 7, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1))) {
        // The manual clock goes in before the save data is loaded and the components are created,
        // so that any time they read comes from it.
        DateTime::SetClock(clock);
        LoadAll();
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        // The loading routine is started by hand, and one step of the driver lets it run before a
        // test sets the run count.
        runData->StartRoutine(runData->LoadingRoutine());
        driver.Step();
        definition = engine::Asset::CreateInstance<AfterRunInterstitialDefinition>();
        // The members are enabled, the cooldown in seconds, the number of finished videos that
        // blocks an interstitial, and the number of runs that must be exceeded first. These values
        // mean switched on, 60 seconds, two videos and no waiting runs.
        definition->interstitialData = {true, 60.0f, 2, 0};
        controller = engine::SceneObject::Create("Levels")->AddComponent<AfterRunInterstitialController>();
        controller->definition = definition;
        RegisterService<IAds>(&ads);
    }
    ~AfterRunInterstitialControllerTest() override {
        // The world is cleared in the destructor's body, while the fake adverts and the definition
        // still exist: members are destroyed only after the body has ended. The clock is global,
        // so it is put back for the tests that follow.
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // A cooldown timer on the timer service, followed by the controller.
    BaseTimerController* StartCooldown() {
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // Both objects stay inactive while their fields are filled in, so the update interval and
        // the timer ID are already there when the components become active.
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        engine::SceneObject* object = engine::SceneObject::Create("Cooldown");
        object->SetActive(false);
        auto* timer = object->AddComponent<BaseTimerController>();
        timer->_timerID = "interstitial_cooldown";
        object->SetActive(true);
        driver.Step();
        // The timer is only connected here, and its countdown has not begun: the first run to end
        // after this call can still show an interstitial, and that show starts it.
        controller->cooldownTimer = timer;
        return timer;
    }

    // Whether the run's end showed an interstitial, as the controller answers and as the advert service
    // saw it; the run service resets the counters after asking.
    bool RunEnds() {
        // The list of shows grows through the whole test, so only growth beyond this size belongs
        // to the run that is ending.
        const std::size_t before = ads.interstitialShows.size();
        const bool answered = controller->TryShowInterstitial();
        const bool shown = ads.interstitialShows.size() > before;
        EXPECT_EQ(answered, shown);
        controller->ResetCounters();
        return shown;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    FakeAds ads;
    // A plain pointer to a component in the world, as is the controller below; neither may be used
    // once the world is reset or its scene object destroyed.
    RunDataManager* runData = nullptr;
    std::shared_ptr<AfterRunInterstitialDefinition> definition;
    AfterRunInterstitialController* controller = nullptr;
};

TEST_F(AfterRunInterstitialControllerTest, ItIsTheRunsInterstitialWhileItLives) {
    EXPECT_EQ(Service<IAfterRunInterstitial>(), controller);
    // From here the controller pointer is dangling, so the test only asks the service registry
    // about it.
    engine::Object::DestroyImmediate(controller->GetSceneObject());
    EXPECT_EQ(Service<IAfterRunInterstitial>(), nullptr);
    // The gone controller no longer counts videos.
    ads.PublishResult("shop", true);
}

TEST_F(AfterRunInterstitialControllerTest, TheRulesDecideWhetherAnInterstitialFollowsTheRun) {
    // The run count must exceed the initial cooldown: with 2, three runs pass and two do not. The
    // video limit is reached at equality: with a limit of 2, two finished videos block and one
    // does not, while unfinished ones add nothing.
    const struct {
        const char* name;
        bool enabled;
        int initialRunCountCooldown;
        int runsStarted;
        std::vector<bool> videos; // finished or not
        bool interstitialReady;
        bool shown;
    } cases[] = {
        {"switched on, enough runs", true, 2, 3, {}, true, true},
        {"switched off", false, 2, 3, {}, true, false},
        {"only as many runs as the cooldown", true, 2, 2, {}, true, false},
        {"the first run", true, 2, 1, {}, true, false},
        {"as many videos as the limit", true, 0, 1, {true, true}, true, false},
        {"one video fewer", true, 0, 1, {true}, true, true},
        {"videos not watched to the end", true, 0, 1, {false, false, false}, true, true},
        {"no interstitial ready", true, 0, 1, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller holds this same definition object, so replacing its data is enough to
        // change the rules for the case.
        definition->interstitialData = {c.enabled, 60.0f, 2, c.initialRunCountCooldown};
        runData->SetRunStartCount(c.runsStarted);
        ads.interstitialReady = c.interstitialReady;
        for (const bool finished : c.videos) ads.PublishResult("anywhere", finished);
        const std::size_t before = ads.interstitialShows.size();
        // The controller is asked directly and not through RunEnds, because RunEnds resets the
        // counters and the video count has to be read before that.
        EXPECT_EQ(controller->TryShowInterstitial(), c.shown);
        EXPECT_EQ(ads.interstitialShows.size() > before, c.shown);
        // The list may still be empty when nothing was shown, and back() needs at least one entry.
        if (c.shown) {
            EXPECT_EQ(ads.interstitialShows.back(), "AfterRunInterstitial");
        }
        // A shown interstitial clears the count; one that did not show leaves it for the run service.
        int finishedVideos = 0;
        for (const bool finished : c.videos) finishedVideos += finished ? 1 : 0;
        EXPECT_EQ(controller->AdsSinceInterest(), c.shown ? 0 : finishedVideos);
        // The cases share one controller. Without this reset the two videos of the "limit" case
        // would carry over, and "one video fewer" would stand at three and be refused.
        controller->ResetCounters();
        EXPECT_EQ(controller->AdsSinceInterest(), 0);
    }
}

TEST_F(AfterRunInterstitialControllerTest, TheVideoCountStartsAgainWithEachRun) {
    runData->SetRunStartCount(5);
    ads.PublishResult("revive", true);
    ads.PublishResult("chest", true);
    // Two finished videos meet the limit of 2, so this run shows nothing; the reset in RunEnds
    // then takes the count to 0, and the one video after it stays below the limit.
    EXPECT_FALSE(RunEnds());
    ads.PublishResult("revive", true);
    EXPECT_TRUE(RunEnds());
}

TEST_F(AfterRunInterstitialControllerTest, APlayerWhoBoughtAnythingNeverSeesIt) {
    runData->SetRunStartCount(5);
    SaveData::AppData()->RegisterIAPBought("starter_pack");
    // This asks the same question without showing anything. The purchase alone decides: the rules
    // are on, no video was watched and five runs were started.
    EXPECT_FALSE(controller->WillInterstitialShow());
    EXPECT_FALSE(RunEnds());
    EXPECT_TRUE(ads.interstitialShows.empty());
}

TEST_F(AfterRunInterstitialControllerTest, AShownInterstitialStartsTheCooldown) {
    BaseTimerController* cooldown = StartCooldown();
    runData->SetRunStartCount(5);
    EXPECT_TRUE(RunEnds());
    EXPECT_TRUE(cooldown->IsRunning());
    // The length comes from the definition's 60 seconds. The manual clock has not moved since the
    // show, so the whole time is left.
    EXPECT_NEAR(cooldown->GetRemainingTime(), 60.0, 0.01);
    EXPECT_FALSE(controller->WillInterstitialShow());
    EXPECT_FALSE(RunEnds());
    // 61 seconds is just past the cooldown. The clock alone does not end it in this test: the step
    // lets the timers update and notice that the time is over.
    clock->Advance(TimeSpan::FromSeconds(61));
    driver.Step();
    EXPECT_FALSE(cooldown->IsRunning());
    EXPECT_TRUE(RunEnds());
    // The refused run in between added nothing, so the two shows are the first and the last.
    EXPECT_EQ(ads.interstitialShows.size(), 2U);
}

TEST_F(AfterRunInterstitialControllerTest, WithoutRulesItShowsNothing) {
    runData->SetRunStartCount(5);
    // The controller must answer no when it has no definition at all. Giving it back restores the
    // shows, so nothing else was holding them up.
    controller->definition = nullptr;
    EXPECT_FALSE(RunEnds());
    controller->definition = definition;
    EXPECT_TRUE(RunEnds());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
