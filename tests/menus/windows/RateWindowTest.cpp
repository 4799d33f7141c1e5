/*
 * Tests the rate window and the popup that decides when to offer it. The first tests open the
 * window directly and follow a rating from the stars to the closed result, the saved flag and the
 * opened store page. The popup tests build a world list, a timer service and a hub, then ask for
 * offers while changing one condition at a time. Two times matter there and are moved separately:
 * the real time since the start, through the driver, and the manual clock, which the cooldown
 * follows.
 */
#include "menus/windows/RateWindowController.h"
#include "menus/windows/RateWindowPopup.h"

#include "tests/menus/windows/MenuWindowFixture.h"
#include "tests/meta/stagerewards/StageRewardWorlds.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/views/ViewIdentifier.h"

#include "economy/timers/ITimerManager.h"
#include "economy/timers/LocalTimerManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

TEST_F(MenuWindowFixture, SendingWithoutAStarRatesOneAndClosesWithoutTheStore) {
    auto* window = OpenWindow<RateWindowController>("Rating");
    ASSERT_NE(window, nullptr);
    // The rating is 1 and the first star is lit before any click. The send button's state is still
    // off, yet Send works and sends that 1.
    EXPECT_EQ(window->CurrentRating(), 1);
    EXPECT_TRUE(window->stars[0]->State());
    EXPECT_FALSE(window->stars[1]->State());
    EXPECT_FALSE(window->sendButtonState->State());
    Click(window, "Send");
    driver.Run(3);
    // Starts as the opposite of the expected value, so the check cannot pass on an untouched
    // variable.
    bool storeOpened = true;
    ASSERT_TRUE(LastResult(storeOpened));
    EXPECT_FALSE(storeOpened);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_FALSE(SaveData::AppData()->RatedApp());
}

TEST_F(MenuWindowFixture, StarsChooseTheRatingAndOnlyFourOrFiveOpenTheStorePageOfAReusedWindowOnce) {
    engine::Application::SetIdentifier("com.example.game");
    struct Case {
        int star;
        bool store;
    };
    // Stars are numbered from 0: star 2 is a rating of 3 and stays away from the store, while
    // stars 3 and 4 are ratings of 4 and 5 and open it.
    for (const Case& c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.star);
        // A pass that reaches the store marks the app as rated, so the flag is cleared to let each
        // pass show its own effect.
        SaveData::AppData()->SetRatedApp(false);
        // Opened addresses pile up over the passes, so each one is measured against the count
        // before it.
        const std::size_t urlsBefore = engine::Application::OpenedUrls().size();
        auto* window = OpenWindow<RateWindowController>("Rating");
        ASSERT_NE(window, nullptr);
        Click(window, "Star" + std::to_string(c.star));
        EXPECT_EQ(window->CurrentRating(), c.star + 1);
        // Every star up to the chosen one is lit: star 3 lights 0 to 3 and leaves 4 dark.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(window->stars[static_cast<std::size_t>(i)]->State(), i <= c.star) << i;
        EXPECT_TRUE(window->sendButtonState->State());
        Click(window, "Send");
        driver.Run(3);
        bool storeOpened = !c.store;
        ASSERT_TRUE(LastResult(storeOpened));
        EXPECT_EQ(storeOpened, c.store);
        EXPECT_EQ(SaveData::AppData()->RatedApp(), c.store);
        EXPECT_EQ(engine::Application::OpenedUrls().size(), urlsBefore + (c.store ? 1u : 0u));
        if (c.store) {
            EXPECT_EQ(engine::Application::OpenedUrls().back(), "market://details?id=com.example.game");
        }
    }
    EXPECT_EQ(results.size(), 3u);
}

// A visitor for WindowProvider::Fields that fills just the "Rating" slot. The type test is made at
// compile time, because the assignment would not compile for fields of other types. It holds a
// reference, so the definition must outlive it.
struct RatingSetter {
    const std::shared_ptr<WindowDefinition>& value;
    template <class T>
    void operator()(const char* field, T& slot) {
        if constexpr (std::is_same_v<T, std::shared_ptr<WindowDefinition>>)
            if (std::string(field) == "Rating") slot = value;
    }
};

// The popup over a save whose first normal world can be beaten, the timer service on a manual clock,
// the hub's play view identifier and the catalogue's rate window.
class RateWindowPopupTest : public MenuWindowFixture {
public:
    // The base is told not to load the save, because the worlds and the window provider have to be
    // registered as global data first. LoadAll follows once both are in.
    RateWindowPopupTest()
        : MenuWindowFixture(false), clock(std::make_shared<base::runtime::ManualClock>(
                                        DateTime(2026, 3, 2, 12, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
        auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
        worlds->normalWorlds = {stageWorlds.World<GameWorldNormal>("N0", 0, {}),
                                stageWorlds.World<GameWorldNormal>("N1", 1, {})};
        worlds->hardWorlds = {stageWorlds.World<GameWorldHard>("H0", 0, {})};
        worlds->allWorlds = {worlds->normalWorlds[0], worlds->normalWorlds[1], worlds->hardWorlds[0]};
        first = worlds->normalWorlds[0];
        second = worlds->normalWorlds[1];
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        auto provider = engine::Asset::CreateInstance<WindowProvider>();
        RatingSetter setter{ratingDefinition};
        provider->Fields(setter);
        GlobalData::RegisterData<WindowProvider>(provider);
        LoadAll();
        auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        engine::SceneObject* timerObject = engine::SceneObject::Create("Timers");
        // Kept inactive until the update interval is set, so that the timer manager does not start
        // with another value.
        timerObject->SetActive(false);
        timerObject->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timerObject->SetActive(true);
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        hub->playViewIdentifier = engine::Asset::CreateInstance<ViewIdentifier>();
        hub->playViewIdentifier->SetIsVisible(true);
        RegisterService<WindowExtensions>(hub);
        driver.Step();
        // Beating the first normal world is one of the conditions for an offer. It is met here so
        // that a test only has to undo the one it is about.
        first->ProgressData()->SetFinalBossKilled(true);
        popup = std::make_shared<RateWindowPopup>();
    }
    ~RateWindowPopupTest() override {
        UnregisterService<WindowExtensions>(hub);
        // The clock was replaced for the whole process, so the usual one has to be put back for
        // later tests.
        DateTime::ResetClock();
    }

    // Past the first minutes of the start, in real time.
    void StartUp() { driver.Step(400.0f); }
    // Time passes for the timers.
    void Wait(float seconds) {
        // Moves only the manual clock by the given time; the steps afterwards let the timer
        // manager take notice of it.
        clock->Advance(TimeSpan::FromSeconds(seconds));
        driver.Step();
        driver.Step();
    }
    bool Offer() {
        // The answer is taken before the driver runs, so it reflects the conditions at the moment
        // of asking.
        const bool opened = popup->TryOpenWindow();
        driver.Run(3);
        if (opened) Close();
        return opened;
    }
    static ITimerManager::TimerPtr Cooldown() {
        return Service<ITimerManager>()->GetTimerInfo(RateWindowPopup::TimerId);
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    StageRewardWorlds stageWorlds;
    // This initialiser runs after the base fixture is built but before the constructor's body, so
    // the definition is ready when RatingSetter takes a reference to it.
    std::shared_ptr<WindowDefinition> ratingDefinition = engine::Resources::Load<WindowDefinition>("Windows/Rating");
    std::shared_ptr<GameWorld> first;
    std::shared_ptr<GameWorld> second;
    WindowExtensions* hub = nullptr;
    std::shared_ptr<RateWindowPopup> popup;
};

TEST_F(RateWindowPopupTest, ExactlySixMinutesOfRealTimeIsRefusedAndALittleLaterTheFirstOfferOpens) {
    // Steps by whatever is missing: with 2 seconds already gone it would step 358. The assertion
    // below makes sure that the sum lands exactly on 360, since the limit itself is what is
    // tested.
    driver.Step(360.0f - engine::Time::RealtimeSinceStartup());
    ASSERT_EQ(engine::Time::RealtimeSinceStartup(), 360.0f);
    EXPECT_FALSE(popup->TryOpenWindow());
    // A refused offer is not counted; the count rises to 1 only with the one that opens.
    EXPECT_EQ(SaveData::AppData()->RateWindowOfferedTimes(), 0);
    driver.Step(0.5f);
    EXPECT_TRUE(Offer());
    EXPECT_EQ(SaveData::AppData()->RateWindowOfferedTimes(), 1);
    ASSERT_NE(Cooldown(), nullptr);
    EXPECT_FLOAT_EQ(Cooldown()->Duration(), 3600.0f);
}

TEST_F(RateWindowPopupTest, EachConditionRefusesTheOfferOnItsOwn) {
    // Gets the start-up limit out of the way, so that a refusal below can only come from the case
    // being applied.
    StartUp();
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything and get the fixture as
        // their argument.
        void (*apply)(RateWindowPopupTest&);
    };
    const Case cases[] = {
        {"play view hidden", [](RateWindowPopupTest& t) { t.hub->playViewIdentifier->SetIsVisible(false); }},
        {"rated", [](RateWindowPopupTest&) { SaveData::AppData()->SetRatedApp(true); }},
        {"ten offers", [](RateWindowPopupTest&) { SaveData::AppData()->SetRateWindowOfferedTimes(10); }},
        {"first world not beaten", [](RateWindowPopupTest& t) { t.first->ProgressData()->SetFinalBossKilled(false); }},
        {"cooldown running",
         [](RateWindowPopupTest&) {
             // One offer made and its timer of 3600 seconds running is the state that a first
             // offer leaves behind.
             SaveData::AppData()->SetRateWindowOfferedTimes(1);
             Service<ITimerManager>()->CreateTimer(RateWindowPopup::TimerId, 3600.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply(*this);
        EXPECT_FALSE(Offer());
        // Restored: the offer opens again.
        hub->playViewIdentifier->SetIsVisible(true);
        // All the conditions are put back whichever case ran, so the next case starts with nothing
        // else in its way.
        SaveData::AppData()->SetRatedApp(false);
        SaveData::AppData()->SetRateWindowOfferedTimes(0);
        first->ProgressData()->SetFinalBossKilled(true);
        Service<ITimerManager>()->RemoveTimer(RateWindowPopup::TimerId);
    }
    // Another world beaten does not count.
    first->ProgressData()->SetFinalBossKilled(false);
    second->ProgressData()->SetFinalBossKilled(true);
    EXPECT_FALSE(Offer());
    first->ProgressData()->SetFinalBossKilled(true);
    EXPECT_TRUE(Offer());
}

TEST_F(RateWindowPopupTest, TheCooldownGrowsWithEachOfferAndTheTenthIsTheLast) {
    StartUp();
    // In seconds: one hour, two hours, six hours, one day, then two days from the fifth offer on.
    // Entry i is the cooldown started by offer i, counted from 0.
    const float expected[] = {3600, 7200, 21600, 86400, 172800, 172800, 172800, 172800, 172800, 172800};
    for (int offer = 0; offer < 10; ++offer) {
        SCOPED_TRACE(offer);
        ASSERT_TRUE(Offer());
        EXPECT_EQ(SaveData::AppData()->RateWindowOfferedTimes(), offer + 1);
        EXPECT_FLOAT_EQ(Cooldown()->Duration(), expected[offer]);
        // Not before the cooldown has run out.
        EXPECT_FALSE(Offer());
        // Goes two seconds past the end, so the next offer is not asked for right on the limit.
        Wait(expected[offer] + 2.0f);
    }
    // The last cooldown has run out by now, so this refusal comes from the ten offers already
    // made, and the count stays at 10.
    EXPECT_FALSE(Offer());
    EXPECT_EQ(SaveData::AppData()->RateWindowOfferedTimes(), 10);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
