/*
 * Tests which screens stay loaded when they are left, when a preload runs, and how its progress is
 * counted. The outcome depends on three inputs: the type set for a screen in
 * _ScreenPreloadSetting, the manager's _PreloadTime, and a preference of the player that is kept
 * in Prefs. They are set before the routines start, and builds then tells a real load from the
 * reuse of a stored screen.
 */
#include "tests/view/screens/ScreenTest.h"

#include "core/services/AGame.h"

#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ScreenPreloadTest : public ScreenTest {
protected:
    // C is left out of the setting on purpose: it stands for a screen without a type, which is not
    // kept when left.
    void Screens() {
        Screen("A");
        Screen("B");
        Screen("C");
        screens->_ScreenPreloadSetting = {{"A", ScreenPreloadType::Preload},
                                          {"B", ScreenPreloadType::StoreOnFirstLoad}};
    }
};

// With the player's preference on, Preload and StoreOnFirstLoad screens stay loaded, inactive and
// hidden when left; with it off every screen is unloaded when left.
class KeptScreensTest : public ScreenPreloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptScreensTest, KeptScreensStayLoadedWhenLeftAndComeBackWithoutALoad) {
    const bool turnedOn = GetParam();
    // Set ahead of Start() so that the whole run sees the same preference.
    ScreenManager::SetPreloadUserTurnedOn(turnedOn);
    Screens();
    Start();
    // The walk leaves A and B once and comes back to each of them. With the preference on, the
    // second visits need no load, so A and B are built once; with it off they are built twice. C
    // is visited once and built once either way.
    for (const char* name : {"A", "B", "C", "A", "B"}) ASSERT_TRUE(Change(name));

    EXPECT_EQ(builds["A"], turnedOn ? 1 : 2);
    EXPECT_EQ(builds["B"], turnedOn ? 1 : 2);
    EXPECT_EQ(builds["C"], 1);
    EXPECT_EQ(screenLog.Count("A:Init"), turnedOn ? 1u : 2u);
    EXPECT_EQ(screenLog.Count("B:Init"), turnedOn ? 1u : 2u);
    EXPECT_EQ(screens->Preloaded(), turnedOn);

    // A was left by the last change, so its detail shows the state after leaving: still loaded
    // with unload progress 0, or gone with progress 1.
    const std::shared_ptr<ScreenDetail> left = screens->GetScreenDetail("A");
    EXPECT_EQ(left->IsLoaded(), turnedOn);
    if (turnedOn) {
        EXPECT_FALSE(Controller("A")->IsActive());
        EXPECT_FALSE(Controller("A")->IsVisible());
        EXPECT_EQ(left->UnloadProgress(), 0.0f);
        EXPECT_EQ(screenLog.Count("A:WillDestroy"), 0u);
    } else {
        EXPECT_EQ(left->UnloadProgress(), 1.0f);
    }
    EXPECT_TRUE(Controller("B")->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Preference, KeptScreensTest, ::testing::Bool());

TEST_F(ScreenPreloadTest, PreloadScreensReportsFalseAtOnceUnlessManual) {
    Screens();
    for (ScreensPreloadTime time : {ScreensPreloadTime::Disabled, ScreensPreloadTime::OnFirstScreenChange,
                                    ScreensPreloadTime::InLoadingRoutine}) {
        screens->_PreloadTime = time;
        std::vector<bool> results;
        screens->PreloadScreens([&](bool ok) { results.push_back(ok); });
        // Comparing the whole list checks the value and also that the callback ran exactly once,
        // inside the call and without a frame step.
        EXPECT_EQ(results, std::vector<bool>{false});
    }
    screens->_PreloadTime = ScreensPreloadTime::Manual;
    Start();
    int completed = 0;
    screens->OnPreloadCompleteSignal().AddListener(base::runtime::Delegate<void()>::FromLambda([&] { ++completed; }));
    // The optional keeps apart a callback that has not come yet and one that came with false.
    std::optional<bool> result;
    screens->PreloadScreens([&](bool ok) { result = ok; });
    StepUntil([&] { return result.has_value(); });
    EXPECT_EQ(result, true);
    EXPECT_TRUE(screens->Preloaded());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(builds["A"], 1);
    EXPECT_TRUE(screens->GetScreenDetail("A")->IsLoaded());
    // StoreOnFirstLoad does not take part in the preload; B would be loaded by its first visit.
    EXPECT_FALSE(screens->GetScreenDetail("B")->IsLoaded());
    // A second preload has nothing left to do.
    result.reset();
    screens->PreloadScreens([&](bool ok) { result = ok; });
    StepUntil([&] { return result.has_value(); });
    // False here means that nothing was loaded, not that something failed: A is still there from
    // the first preload.
    EXPECT_EQ(result, false);
}

TEST_F(ScreenPreloadTest, ThePreferenceDefaultsToOnAndIsStoredAtOnce) {
    EXPECT_TRUE(ScreenManager::PreloadUserTurnedOn());
    ScreenManager::SetPreloadUserTurnedOn(false);
    // The fallback of 7 is a value the setting never stores, so reading 0 proves that the key was
    // written and that off is kept as 0.
    EXPECT_EQ(engine::Prefs::GetInt("Vanto_Screen_PreloadTurnedOn", 7), 0);
    // Dropping the cache forces the next read to come from the stored preferences, which shows
    // that no separate save is needed.
    engine::Prefs::ResetCache();
    EXPECT_FALSE(ScreenManager::PreloadUserTurnedOn());
}

TEST_F(ScreenPreloadTest, ThePreloadProgressCountsTheWalkUpToTheFirstUnloadedPreload) {
    Screen("A");
    Screen("B");
    // C is still initialising when A has loaded.
    Screen("C",
           [](engine::Scene scene) { scene.GetRootObjects()[0]->GetComponent<RecordingScreen>()->initFrames = 5; });
    screens->_PreloadTime = ScreensPreloadTime::InLoadingRoutine;
    screens->_ScreenPreloadSetting = {
        {"A", ScreenPreloadType::Preload}, {"B", ScreenPreloadType::UnloadOnExit}, {"C", ScreenPreloadType::Preload}};
    // The loading routines are started directly so that the test can step through the preload and
    // read the progress half way. The window manager's routine is started before the screen
    // manager's.
    windows->StartRoutine(windows->LoadingRoutine());
    screens->StartRoutine(screens->LoadingRoutine());
    EXPECT_TRUE(AGame::IsServiceRegistered<ScreenManager>()); // registered before the preload ends
    // Asking for a detail before the preload has made its own would make an UnloadOnExit one.
    StepUntil([&] { return screens->ScreenDetails()->size() == 3; });
    StepUntil([&] { return screens->GetScreenDetail("A")->IsLoaded(); });
    driver.Step();
    // A counts 1, B 0 and C its own progress (a finished load and a found controller); the walk stops at C.
    const float c = screens->GetScreenDetail("C")->LoadProgress();
    EXPECT_FLOAT_EQ(c, 0.7f);
    // The sum is divided by all three entries of the setting, including B, which is not preloaded.
    // With C at 0.7 this gives (1 + 0 + 0.7) / 3, about 0.57.
    EXPECT_FLOAT_EQ(screens->GetLoadingProgress(), (1.0f + c) / 3.0f);
    StepUntil([&] { return screens->Preloaded(); });
    // Once the preload is done the progress is a plain 1, although B is still not loaded and the
    // walk alone would give 2 / 3.
    EXPECT_EQ(screens->GetLoadingProgress(), 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
