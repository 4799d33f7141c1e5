// Keeping closed windows for reuse, preloading them, and turning both off when memory runs short.

#include "tests/view/windows/WindowTest.h"

#include "view/windows/LowMemoryDetectionForPreload.h"

#include "core/services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Prefs;

// Closes windows and checks whether they are kept for reuse or destroyed, then fills the pool
// ahead of use, at start-up or one window at a time in a routine. A pooled window keeps its
// record, id and scene object, and the next opening of its definition takes it instead of creating
// another. A low memory warning switches pooling and preloading off through stored preferences,
// unless the user's override is set. Destruction and routines need frames, so the tests advance
// them with driver.Step().
class WindowPoolingTest : public WindowTest {};

TEST_F(WindowPoolingTest, PooledWindowsReopenTheSameInstanceWhileOthersAreDestroyedAtTheEndOfTheFrame) {
    Start();
    struct Case {
        const char* definition;
        bool pooled;
    };
    for (const Case c : {Case{"Stored", true}, Case{"Preloaded", true}, Case{"Destroyed", false}}) {
        SCOPED_TRACE(c.definition);
        const WindowDetail::Ptr first = Open(c.definition);
        ASSERT_TRUE(first);
        // This reference can be asked whether its object still exists, which a plain pointer could
        // not answer after the destruction.
        engine::Ref<engine::SceneObject> root = first->RootSceneObject();
        const int id = first->UniqueID();
        service->CloseWindowImmediately(first);
        // A window counts as preloaded as soon as it lies in the pool, even if it got there by
        // being closed, as "Stored" does.
        EXPECT_EQ(service->IsWindowPreloaded(Def(c.definition)), c.pooled);
        // The scene object goes away at the end of the frame. Without this step a closed
        // "Destroyed" window would still be alive and would still count as a child below.
        driver.Step();
        EXPECT_EQ(root.IsAlive(), c.pooled);
        // Taken anew in each round, since windows pooled by earlier rounds remain children of the
        // main layer.
        const std::size_t instances = service->MainUI->ChildCount();
        const WindowDetail::Ptr again = Open(c.definition);
        ASSERT_TRUE(again);
        EXPECT_EQ(again == first, c.pooled);
        EXPECT_EQ(again->UniqueID() == id, c.pooled);
        EXPECT_EQ(service->MainUI->ChildCount(), c.pooled ? instances : instances + 1) << "no new instance";
        service->CloseWindowImmediately(again);
        driver.Step();
    }
}

// A listener can still tell which window closed, because the record loses its controller and scene
// object but keeps its definition and id.
TEST_F(WindowPoolingTest, TheClosedEventOfADestroyedWindowCarriesItsDefinitionIdAndResultButNoController) {
    Start();
    WindowDetail::Ptr seen;
    // Starts with a value the event must not show, so an event that never came could not pass the
    // check.
    WindowState stateSeen = WindowState::Opened;
    service->WindowEventSignal().AddListener(
        base::signals::Signal<WindowEventType, WindowDetail::Ptr>::Callback::FromLambda(
            [&](WindowEventType type, const WindowDetail::Ptr& record) {
                if (type != WindowEventType::Closed) return;
                seen = record;
                // Copied inside the listener, to capture the state at the moment of the event and
                // not after the close has returned.
                stateSeen = record->State();
            }));
    const WindowDetail::Ptr record = Open("Destroyed");
    const int id = record->UniqueID();
    ASSERT_TRUE(service->CloseWindow(record, ObjectValue::Of(9)));
    ASSERT_EQ(seen, record);
    EXPECT_EQ(stateSeen, WindowState::Undefined);
    EXPECT_EQ(record->WindowController(), nullptr);
    EXPECT_EQ(record->RootSceneObject(), nullptr);
    EXPECT_EQ(record->WindowDefinition(), Def("Destroyed"));
    EXPECT_EQ(record->UniqueID(), id);
    ASSERT_EQ(results.size(), 1u);
    int value = 0;
    EXPECT_TRUE(results[0]->TryCastResult(value));
    EXPECT_EQ(value, 9);
}

TEST_F(WindowPoolingTest, StartUpPreloadingPoolsThePreloadWindowsHiddenAndClosed) {
    // The flag and the definitions must be set before Start(), which does the preloading.
    service->PreloadWindowsOnStart = true;
    service->WindowDefinitions = {Def("Stored"), Def("Preloaded"), Def("PreloadedParent")};
    Start();
    EXPECT_TRUE(service->WindowsPreloadDone());
    EXPECT_FALSE(service->IsWindowPreloaded(Def("Stored")));
    ASSERT_TRUE(service->IsWindowPreloaded(Def("Preloaded")));
    EXPECT_TRUE(service->IsWindowPreloaded(Def("PreloadedParent")));
    // Preloading runs the closed step, with true as its argument, on windows that were never
    // opened. "Stored" is skipped and uses up no id, so "PreloadedParent" gets 2.
    EXPECT_EQ(LogWith("OnWindowClosed"),
              (std::vector<std::string>{"Plain#1:OnWindowClosed(true)", "Parent#2:OnWindowClosed(true)"}));
    const WindowDetail::Ptr record = service->PreloadWindowOnce(Def("Preloaded"));
    EXPECT_EQ(record->UniqueID(), 1) << "the pooled one, not a new one";
    EXPECT_EQ(Window(record)->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(Open("Preloaded"), record);
}

TEST_F(WindowPoolingTest, RoutinePreloadingLoadsOneWindowAFrameAndReportsItsProgress) {
    // PreloadWindowsOnStart is not set here, so the pool is still empty when the routine begins.
    Start();
    service->WindowDefinitions = {Def("Preloaded"), Def("Stored"), Def("PreloadedParent")};
    std::vector<std::string> events;
    std::vector<long long> frames;
    service->WindowsPreloadedSignal().AddListener(
        base::signals::Signal<>::Callback::FromLambda([&] { events.push_back("signal"); }));
    const auto finished = base::runtime::Delegate<void()>::FromLambda([&] { events.push_back("finished"); });
    const auto progress = base::runtime::Delegate<void(float)>::FromLambda([&](float value) {
        // Shortens the text to three characters, as "0.500000" to "0.5". Two of the three
        // definitions are preloaded, so the steps are 1/2 and 2/2; counting "Stored" as well would
        // begin with "0.3".
        events.push_back(std::to_string(value).substr(0, 3));
        frames.push_back(engine::Time::FrameCount());
    });
    service->StartRoutine(service->PreloadWindowsAsync(finished, progress));
    // The limit of 30 frames makes a routine that does not finish fail the checks instead of
    // looping for ever.
    for (int i = 0; i < 30 && !service->WindowsPreloadDone(); ++i) driver.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"0.5", "1.0", "signal", "finished"}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_GE(frames[1] - frames[0], 2) << "one frame's pause after each window";
    EXPECT_TRUE(service->IsWindowPreloaded(Def("Preloaded")));
    EXPECT_TRUE(service->IsWindowPreloaded(Def("PreloadedParent")));

    events.clear();
    service->StartRoutine(service->PreloadWindowsAsync(finished, progress));
    driver.Run(3);
    EXPECT_TRUE(events.empty()) << "once done, it calls nothing";
}

TEST_F(WindowPoolingTest, TheLoadersProgressFollowsRoutinePreloadingAtStartUp) {
    service->PreloadWindowsOnStart = true;
    service->PreloadInRoutine = true;
    service->WindowDefinitions = {Def("Preloaded"), Def("PreloadedParent")};
    // The loading routine is started directly, not through Start(), so that the progress can be
    // sampled after each frame.
    service->StartRoutine(service->LoadingRoutine());
    std::vector<float> progress;
    for (int i = 0; i < 30 && !service->WindowsPreloadDone(); ++i) {
        driver.Step();
        progress.push_back(service->ServiceLoadingProgress);
    }
    EXPECT_TRUE(service->WindowsPreloadDone());
    // An exact comparison is fine, as one window of two gives 0.5, which a float holds exactly.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end()) << "after the first window";
    EXPECT_EQ(service->ServiceLoadingProgress, 1.0f);
    EXPECT_EQ(Service<WindowManager>(), service) << "registered once its loading has ended";
}

TEST_F(WindowPoolingTest, LowMemoryTurnsPreloadingOffUnlessTheUserOverrodeIt) {
    for (const bool overridden : {false, true}) {
        SCOPED_TRACE(overridden ? "override" : "no override");
        // Clears what the previous round stored; otherwise the first round's switched-off setting
        // would carry over into the second.
        Prefs::DeleteAll();
        if (overridden) LowMemoryDetectionForPreload::SetPreloadUserOverride(true);
        engine::SceneObject::Create("Detector")->AddComponent<LowMemoryDetectionForPreload>();
        driver.Step();
        // Counted after the override has been stored, so that only saves caused by the warning
        // make a difference.
        const std::size_t saves = Prefs::SaveCount();
        engine::Application::RaiseLowMemory();
        const int expected = overridden ? 1 : 0;
        // An absent key reads as 1, so preloading is on by default and the override round passes
        // whether or not the key was written. The warning affects the window and the screen
        // setting alike.
        EXPECT_EQ(Prefs::GetInt("Vanto_Window_PreloadTurnedOn", 1), expected);
        EXPECT_EQ(Prefs::GetInt("Vanto_Screen_PreloadTurnedOn", 1), expected);
        EXPECT_EQ(WindowManager::PreloadUserTurnedOn(), overridden);
        EXPECT_EQ(Prefs::SaveCount() > saves, !overridden) << "saved at once";
    }
}

TEST_F(WindowPoolingTest, AfterLowMemoryClosedWindowsAreDestroyedWhilePooledOnesStayPooled) {
    Start();
    engine::SceneObject::Create("Detector")->AddComponent<LowMemoryDetectionForPreload>();
    const WindowDetail::Ptr pooledBefore = Open("Stored");
    // Opened while the first is still open, so it becomes a second instance; one is pooled before
    // the warning and the other closed after it.
    const WindowDetail::Ptr openDuring = Open("Stored");
    service->CloseWindowImmediately(pooledBefore);
    driver.Step();
    {
        // The inner block releases this pointer at its end, so the asset is left unused in the
        // cache and can be unloaded by the warning.
        const auto unused = engine::Resources::Load("Values/True");
        ASSERT_NE(unused, nullptr);
    }
    const std::size_t cached = engine::Resources::CachedCount();
    engine::Application::RaiseLowMemory();
    EXPECT_LT(engine::Resources::CachedCount(), cached) << "unused assets unloaded";

    // The same definition was pooled on closing before the warning, so the different outcome comes
    // from the setting alone.
    service->CloseWindowImmediately(openDuring);
    EXPECT_EQ(openDuring->State(), WindowState::Undefined) << "destroyed";
    EXPECT_EQ(pooledBefore->State(), WindowState::Pooled);
    EXPECT_TRUE(service->IsWindowPreloaded(Def("Stored")));
    // Returns without preloading, so the done flag stays false.
    service->PreloadWindows();
    EXPECT_FALSE(service->WindowsPreloadDone()) << "no further preloading";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
