/*
 * Drives a staged game loader one frame at a time over scenes built in code, and checks when
 * things happen, which progress values are published and which scenes stay loaded. The hooks of
 * the loader under test and the scene builders write entries ending in a frame number to the
 * shared LoaderLog, and FrameOf reads them back. The fixture creates the loader before any frame
 * runs, so a test first registers scenes, adds setups and changes settings, then steps with
 * RunUntilOpened until the "open" entry appears. Progress values are collected through a listener.
 */
#include "persistence/startup/GameLoader.h"
#include "persistence/startup/SceneLoadList.h"
#include "persistence/startup/SceneSetup.h"

#include "tests/engine/EngineTest.h"
#include "tests/persistence/startup/LoaderTestTypes.h"

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneManager;
using engine::SceneObject;

// Needed at the end of every log entry: FrameOf cuts a line at its last '@' and parses the rest as
// the frame number.
std::string Frame() { return "@" + std::to_string(engine::Time::FrameCount()); }

// Logs its hooks; its initialisation takes `initFrames` frames, raising the progress evenly.
class HookedSceneLoader : public GameLoader {
public:
    int initFrames = 0;

protected:
    void InitializeGame() override {
        LoaderLog().push_back("initialize" + Frame());
        // Without frames of its own to spend, the loader falls back to the base class's
        // initialisation instead of the routine below.
        if (initFrames == 0) {
            GameLoader::InitializeGame();
            return;
        }
        ScriptBehaviour::StartRoutine(Initialize());
    }
    void OpenFirstScreen() override {
        // Logged in the same hook as "open", so a test can tell which background setting was in
        // force at the moment the first screen opened.
        LoaderLog().push_back(std::string(engine::Application::RunInBackground() ? "background:on" : "background:off") +
                              Frame());
        LoaderLog().push_back("open" + Frame());
    }

private:
    // With initFrames = 2 this reports 1/2 and then 2/2, yielding after each, so the routine ends
    // one frame after it has reported 1.
    engine::Routine Initialize() {
        for (int i = 1; i <= initFrames; ++i) {
            SetInitializationProgress(static_cast<float>(i) / static_cast<float>(initFrames));
            co_await engine::NextFrame{};
        }
    }
};

// A loadable component on a root object of its own.
struct RootLoadable {
    // Serves as the name of the root object and as the tag in the component's log entries.
    std::string tag;
    int frames = 0;
    std::vector<float> progress;
};

class SceneLoaderTest : public engine::test::EngineTest {
protected:
    SceneLoaderTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/startup");
        loader = SceneObject::Create("Loader")->AddComponent<HookedSceneLoader>();
        // Keeps the loader alive after the first screen opens, since a test reads its state
        // afterwards. The test of self-unloading turns this back on.
        loader->_UnloadSelf = false;
        const auto record =
            base::signals::Signal<float>::Callback::FromLambda([this](float value) { published.push_back(value); });
        // Attached before the first frame, so the values published at the very start of loading
        // are recorded too.
        loader->SignalOnProgressChanged.AddListener(record);
    }

    // A scene that logs "built:<name>@<frame>" when it is built, with one root per loadable and a
    // root "<name>" whose child holds a loadable tagged "<name>-child".
    static void RegisterScene(const std::string& name, std::vector<RootLoadable> loadables = {}) {
        // The name and the loadables are captured by value because the builder runs later, during
        // the load, when the arguments of this call are gone.
        SceneManager::RegisterBuilder(name, [name, loadables](engine::Scene) {
            LoaderLog().push_back("built:" + name + Frame());
            SceneObject* root = SceneObject::Create(name);
            SceneObject* child = SceneObject::Create("Child");
            child->GetTransform()->SetParent(root->GetTransform(), false);
            // Placed below the root on purpose: if the loader also searched children, a
            // "start:<name>-child" entry would show up in the log.
            child->AddComponent<TestLoadable>()->tag = name + "-child";
            for (const RootLoadable& entry : loadables) {
                auto* loadable = SceneObject::Create(entry.tag)->AddComponent<TestLoadable>();
                loadable->tag = entry.tag;
                loadable->frames = entry.frames;
                loadable->progress = entry.progress;
            }
        });
    }
    // The returned reference points into the loader's list. Finish with it before adding another
    // setup, as a growing list may move its elements.
    SceneSetup& AddSetup(const std::string& name, float weight = 1.0f) {
        SceneSetup& setup = loader->_LegacySceneLoadList.emplace_back();
        setup.SceneName = name;
        setup.LoadPercentageWeight = weight;
        return setup;
    }
    // Gives a default Scene when no loaded scene has the name, so callers test the result with
    // IsValid.
    static engine::Scene LoadedScene(const std::string& name) {
        for (std::size_t i = 0; i < engine::Scenes::SceneCount(); ++i) {
            if (engine::Scenes::GetSceneAt(i).Name() == name) return engine::Scenes::GetSceneAt(i);
        }
        return {};
    }
    // Returns the number of frames stepped until "open" was logged, at least 1, or -1 once the
    // limit is used up. A loader that stalls therefore fails the callers' ASSERT_GT instead of
    // hanging the run.
    int RunUntilOpened(int limit = 60) {
        for (int frames = 1; frames <= limit; ++frames) {
            driver.Step();
            if (FrameOf("open") != -1) return frames;
        }
        return -1;
    }

    HookedSceneLoader* loader = nullptr;
    std::vector<float> published;
};

TEST_F(SceneLoaderTest, ProgressFollowsTheScenesTheirRoutinesAndTheInitialisation) {
    // Total 4: A 1, B 2 (half for its load, half for its routines), the initialisation 1.
    RegisterScene("A");
    RegisterScene("B", {{"x", 2, {0.5f, 1.0f}}, {"y", 1, {1.0f}}});
    RegisterScene("Off");
    AddSetup("A");
    // A disabled setup and one without a scene name must drop out of the total. If their 5 and 7
    // counted, it would be 16 and A would end at 1/16, not 1/4.
    AddSetup("Off", 5.0f)._Disabled = true;
    AddSetup("", 7.0f);
    AddSetup("B", 2.0f).RunLoadingRoutines = true;
    loader->initFrames = 2;
    ASSERT_GT(RunUntilOpened(), 0);

    // Each value once: B's load starts where A ended; x at 0.5 and y at 1 put B's routines at 3/4.
    const std::vector<float> expected{0.0f, 0.25f, 0.5f, 0.6875f, 0.75f, 0.875f, 1.0f};
    // B's load goes from 0.25 to 0.5. Its routines own the next 0.25, so 3/4 of them gives 0.5 +
    // 0.1875 = 0.6875. The initialisation's two frames then give 0.75 + 0.125 = 0.875 and 1. The
    // size is asserted first because the loop indexes both lists.
    ASSERT_EQ(published.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(published[i], expected[i]) << "value " << i;
    EXPECT_EQ(FrameOf("built:Off"), -1);
    EXPECT_EQ(FrameOf("start:x"), FrameOf("start:y")) << "a scene's routines start all at once";
    EXPECT_EQ(FrameOf("start:B-child"), -1) << "only the root objects' components are run";
    EXPECT_EQ(FrameOf("start:A-child"), -1) << "nor any without RunLoadingRoutines";
    EXPECT_GT(FrameOf("open"), FrameOf("initialize")) << "the first screen waits for the initialisation";
    EXPECT_FLOAT_EQ(loader->InitializationProgress(), 1.0f);
    EXPECT_TRUE(loader->CurrentLoadReports().empty());
}

TEST_F(SceneLoaderTest, ALoadedSceneIsMadeActiveUnlessToldNotToAndUnloadedAfterActivationWhenAsked) {
    RegisterScene("Kept");
    RegisterScene("Passive");
    RegisterScene("Passing");
    AddSetup("Kept");
    AddSetup("Passive").SetActiveOnLoad = false;
    SceneSetup& passing = AddSetup("Passing");
    passing.SetActiveOnLoad = false;
    passing.UnloadAfterActivation = true;
    ASSERT_GT(RunUntilOpened(), 0);
    driver.Run(3); // the unload that is not waited for
    // Both other scenes load after Kept, so one of them would be active here if SetActiveOnLoad
    // were ignored.
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "Kept");
    EXPECT_TRUE(LoadedScene("Passive").IsValid());
    EXPECT_FALSE(LoadedScene("Passing").IsValid());
}

struct UnloadWaitCase {
    bool wait;
    // Distance between the two "built" entries. Waiting adds the two frames of the unload: 3 + 2 =
    // 5.
    long long framesFromFirstToNext;
};

class SceneLoaderUnloadWaitTest : public SceneLoaderTest, public testing::WithParamInterface<UnloadWaitCase> {};

// Two frames per load and unload: the next load starts with the unload, or once the unload is done.
INSTANTIATE_TEST_SUITE_P(NotWaitingAndWaiting, SceneLoaderUnloadWaitTest,
                         testing::Values(UnloadWaitCase{false, 3}, UnloadWaitCase{true, 5}));

TEST_P(SceneLoaderUnloadWaitTest, WaitingForAnUnloadHoldsBackTheNextScene) {
    SceneManager::SetLoadFrames(2);
    RegisterScene("First");
    RegisterScene("Next");
    SceneSetup& first = AddSetup("First");
    first.UnloadAfterActivation = true;
    first.WaitForUnloadToComplete = GetParam().wait;
    AddSetup("Next");
    ASSERT_GT(RunUntilOpened(), 0);
    EXPECT_EQ(FrameOf("built:Next") - FrameOf("built:First"), GetParam().framesFromFirstToNext);
    EXPECT_FALSE(LoadedScene("First").IsValid());
}

TEST_F(SceneLoaderTest, ASceneThatCannotBeLoadedCountsItsShareAndLoadingGoesOn) {
    engine::LogCapture capture;
    SceneManager::RegisterBuilder("Broken", [](engine::Scene) { throw std::runtime_error("broken scene data"); });
    RegisterScene("Good");
    // No builder is registered for this name, so the load fails. Asking for routines as well
    // checks that the loader copes with having no scene to search for them.
    AddSetup("Missing").RunLoadingRoutines = true;
    AddSetup("Broken").RunLoadingRoutines = true;
    AddSetup("Good");
    ASSERT_GT(RunUntilOpened(), 0);
    EXPECT_TRUE(capture.Contains("Missing"));
    EXPECT_TRUE(capture.Contains("broken scene data"));
    EXPECT_NE(FrameOf("built:Good"), -1);
    EXPECT_FALSE(LoadedScene("Broken").IsValid());
    EXPECT_EQ(engine::Scenes::ActiveScene().Name(), "Good");
    ASSERT_FALSE(published.empty());
    // Four equal shares are in play, the initialisation's included. Leaving out the two failed
    // ones would stop the progress at 0.5.
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
}

TEST_F(SceneLoaderTest, RoutinesThatEndBelowOneOrThrowDoNotStallLoading) {
    engine::LogCapture capture;
    RegisterScene("Stuck", {{"half", 1, {0.5f}}});
    SceneManager::RegisterBuilder(
        "Throwing", [](engine::Scene) { SceneObject::Create("Throwing")->AddComponent<ThrowingLoadable>(); });
    RegisterScene("Empty");
    AddSetup("Stuck").RunLoadingRoutines = true;
    AddSetup("Throwing").RunLoadingRoutines = true;
    // This scene's only loadable sits on a child, so there are no routines to average. Dividing by
    // their number would give NaN, which the isfinite check below catches.
    AddSetup("Empty").RunLoadingRoutines = true;
    ASSERT_GT(RunUntilOpened(), 0);
    EXPECT_TRUE(capture.Contains("loading failed on purpose"));
    EXPECT_TRUE(std::all_of(published.begin(), published.end(),
                            [](float p) { return std::isfinite(p) && p >= 0.0f && p <= 1.0f; }));
    EXPECT_TRUE(std::is_sorted(published.begin(), published.end()));
    EXPECT_FLOAT_EQ(published.back(), 1.0f);
}

TEST_F(SceneLoaderTest, AListWithoutAnyWeightShowsProgressOne) {
    // With this share and the scene's both at zero the total is 0, where a plain share / total
    // would be 0 / 0.
    loader->_InitializePercentageWeight = 0.0f;
    RegisterScene("Weightless");
    AddSetup("Weightless", 0.0f);
    ASSERT_GT(RunUntilOpened(), 0);
    EXPECT_EQ(published, std::vector<float>{1.0f});
}

TEST_F(SceneLoaderTest, WhenLoadingEndsTheSettingsApplyTheFirstScreenOpensAndTheLoaderUnloadsItsScene) {
    loader->_UnloadSelf = true;
    loader->_ApplicationRunInBackground = false;
    loader->_LoadThreadPriority = engine::ThreadPriority::High;
    loader->_UnloadThreadPriority = engine::ThreadPriority::Low;
    // Starts at a value that neither setting uses, so the check below cannot pass unless the
    // builder has run. The builder writes to it by reference while this test is still stepping.
    engine::ThreadPriority whileBuilt = engine::ThreadPriority::Normal;
    SceneManager::RegisterBuilder("A", [&whileBuilt](engine::Scene) {
        whileBuilt = SceneManager::BackgroundLoadingPriority();
        SceneObject::Create("A");
    });
    AddSetup("A");
    driver.Step();
    EXPECT_TRUE(engine::Application::RunInBackground()) << "kept running in the background while loading";
    ASSERT_GT(RunUntilOpened(), 0);
    EXPECT_EQ(whileBuilt, engine::ThreadPriority::High);
    EXPECT_NE(FrameOf("background:off"), -1) << "the designer's setting applies before the first screen opens";
    EXPECT_EQ(SceneManager::BackgroundLoadingPriority(), engine::ThreadPriority::Low);
    driver.Run(2);
    EXPECT_FALSE(scene.IsValid()) << "the loader's own scene is unloaded";
}

TEST_F(SceneLoaderTest, TheListAssetIsUsedBeforeTheLegacyList) {
    RegisterScene("Listed");
    RegisterScene("Legacy");
    AddSetup("Legacy");
    loader->_SceneLoadListObject = engine::Resources::Load<SceneLoadList>("SceneList");
    ASSERT_NE(loader->_SceneLoadListObject, nullptr);
    // The legacy list holds one setup and the asset two, so the count alone tells which list is in
    // use.
    ASSERT_EQ(loader->SceneSetups().size(), 2u);
    EXPECT_TRUE(loader->SceneSetups()[1].Disabled());
    ASSERT_GT(RunUntilOpened(), 0);
    EXPECT_NE(FrameOf("built:Listed"), -1);
    EXPECT_EQ(FrameOf("built:Legacy"), -1);
    EXPECT_NE(engine::Scenes::ActiveScene().Name(), "Listed") << "SetActiveOnLoad read as false";
    // Listed 3 of 4: its load ends at 3/4.
    EXPECT_NE(std::find(published.begin(), published.end(), 0.75f), published.end());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
