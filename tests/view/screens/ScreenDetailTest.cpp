/*
 * Tests how a single screen's detail loads, fails, reloads and unloads, and what the screen
 * manager makes of each outcome. Screen() registers a scene with a RecordingScreen as its first
 * root object, while scenes without a controller or with a throwing builder are registered
 * directly with the engine's scene manager. Load errors are read from the detail, failed changes
 * from a LogCapture, and the order and number of hooks and signals from screenLog. In the failure
 * tests the check is often twofold: the manager must end in a usable state, and a later change
 * must still work.
 */
#include "tests/view/screens/ScreenTest.h"
#include "tests/view/screens/TransitionDouble.h"

#include "view/screens/AdditionalScenesLoader.h"
#include "view/screens/BaseScreenController.h"
#include "view/screens/ScreenRootBehaviour.h"
#include "view/screens/ScreenRootCanvasBehaviour.h"

#include "core/services/AGame.h"

#include "engine/core/Log.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ScreenDetailTest : public ScreenTest {
protected:
    // Looks at root objects only, not at their children, and returns the first with that name or
    // null. Several tests use the null to show that an object is gone or was never merged.
    engine::SceneObject* Root(const std::string& scene, const std::string& name) {
        for (engine::SceneObject* root : engine::Scenes::GetSceneByName(scene).GetRootObjects()) {
            if (root->Name() == name) return root;
        }
        return nullptr;
    }
};

TEST_F(ScreenDetailTest, ALoadedDetailAnswersAtOnceAndTheUnloadProgressFollowsItsState) {
    Screen("A");
    Start();
    ASSERT_TRUE(Change("A"));
    const std::shared_ptr<ScreenDetail> detail = screens->GetScreenDetail("A");
    // True means that the screen is already loaded and nothing had to be started. The steps after
    // it would reveal a load begun by mistake, as the build count would rise to 2.
    EXPECT_TRUE(detail->LoadScreen(*screens, false));
    Step(3);
    EXPECT_EQ(builds["A"], 1);
    EXPECT_EQ(detail->LoadProgress(), 1.0f);
    // A screen that was never loaded counts as fully unloaded.
    EXPECT_EQ(screens->GetScreenDetail("Never")->UnloadProgress(), 1.0f);
    // Details are made on demand and kept, so asking twice for an unknown name gives the same
    // object. Listeners added to a detail before its first load therefore stay attached.
    EXPECT_EQ(screens->GetScreenDetail("Never"), screens->GetScreenDetail("Never"));
}

TEST_F(ScreenDetailTest, TheFirstRootControllerIsUsedAndAMissingOneIsCreated) {
    // The helper has put its own controller into the scene before this builder runs, so Second is
    // the later root and must be ignored: its Init is never called.
    Screen("Two", [this](engine::Scene) {
        engine::SceneObject::Create("Second")->AddComponent<RecordingScreen>("Second", screenLog);
    });
    // Registered without the helper, so the scene holds no controller at all.
    engine::SceneManager::RegisterBuilder("Bare", [](engine::Scene) { engine::SceneObject::Create("Content"); });
    Start();
    ASSERT_TRUE(Change("Two"));
    EXPECT_EQ(Controller("Two")->ScreenTag(), "Two");
    EXPECT_EQ(screenLog.Count("Second:Init"), 0u);

    ASSERT_TRUE(Change("Bare"));
    BaseScreenController* created = screens->ActiveSceneController();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetSceneObject()->Name(), "ScreenController");
    // The created controller must belong to the screen's own scene. In another scene it would not
    // be unloaded together with the screen.
    EXPECT_EQ(created->GetSceneObject()->GetScene().Name(), "Bare");
    EXPECT_TRUE(created->IsActive());
}

// The data route: a scene file with a controller, a canvas screen root and a loader whose scene
// carries a loader of its own.
TEST_F(ScreenDetailTest, NestedSceneLoadersMergeIntoTheScreenBeforeItsSetup) {
    Start();
    ASSERT_TRUE(Change("DataScreen"));
    EXPECT_EQ(screens->CurrentScreenID(), "DataScreen");
    // Merging moves the root objects into DataScreen and leaves no extra scene behind, so
    // unloading the one scene later removes everything.
    EXPECT_FALSE(engine::Scenes::GetSceneByName("DataExtra").IsValid());
    EXPECT_FALSE(engine::Scenes::GetSceneByName("DataInner").IsValid());
    ASSERT_NE(Root("DataScreen", "Extra"), nullptr);
    engine::SceneObject* inner = Root("DataScreen", "InnerRoot");
    ASSERT_NE(inner, nullptr);
    // A Manual root is linked by the setup only on a root object, so InnerRoot was merged before it.
    EXPECT_TRUE(inner->GetComponent<ScreenRootBehaviour>()->IsLinked());
    engine::SceneObject* holder = Root("DataScreen", "Holder");
    ASSERT_NE(holder, nullptr);
    // The counterpart to InnerRoot: this root behaviour lies below Holder, so the setup does not
    // link it.
    EXPECT_FALSE(
        holder->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<ScreenRootBehaviour>()->IsLinked());

    // The loaders' removal shows one frame later. ExtraLoader goes with its whole object, while
    // Loader keeps its object and loses just the component.
    Step(1);
    EXPECT_EQ(Root("DataScreen", "ExtraLoader"), nullptr);
    ASSERT_NE(Root("DataScreen", "Loader"), nullptr);
    EXPECT_EQ(Root("DataScreen", "Loader")->GetComponent<AdditionalScenesLoader>(), nullptr);

    auto* canvasRoot = Root("DataScreen", "Canvas")->GetComponent<ScreenRootCanvasBehaviour>();
    ASSERT_NE(canvasRoot, nullptr);
    EXPECT_TRUE(canvasRoot->IsVisible());
    EXPECT_EQ(canvasRoot->CanvasGroup()->Alpha(), 1.0f);
    EXPECT_TRUE(screens->ActiveSceneController()->IsViewBehaviorLinked(canvasRoot));
}

TEST_F(ScreenDetailTest, ALoaderWithoutNamesRemovesItselfInItsFirstStep) {
    engine::SceneObject* object = engine::SceneObject::Create("Loader");
    const engine::Ref<AdditionalScenesLoader> loader(object->AddComponent<AdditionalScenesLoader>());
    // The routine is advanced by hand. With no names to load it ends on the first MoveNext without
    // yielding, so a caller loses no frame.
    engine::Routine routine = loader->LoadAdditionalScenes(scene);
    EXPECT_FALSE(routine.MoveNext());
    driver.Step();
    EXPECT_FALSE(loader);
    const engine::Ref<engine::SceneObject> kept(object);
    EXPECT_TRUE(kept); // only the component goes, unless DestroySceneObjectWhenDone
}

TEST_F(ScreenDetailTest, AManualRootBelowAnotherObjectIsNotLinked) {
    // Both pointers are filled by the builder during the change, so they may not be read before
    // Change() has returned.
    ScreenRootBehaviour* nested = nullptr;
    ScreenRootBehaviour* onRoot = nullptr;
    Screen("A", [&](engine::Scene) {
        engine::SceneObject* holder = engine::SceneObject::Create("Holder");
        engine::SceneObject* child = engine::SceneObject::Create("Child");
        child->GetTransform()->SetParent(holder->GetTransform());
        nested = child->AddComponent<ScreenRootBehaviour>();
        // Both behaviours get the same link type, which leaves their place in the hierarchy as the
        // only difference the test can show.
        nested->SetLinkType(ViewBehaviourLinkType::Manual);
        onRoot = engine::SceneObject::Create("Root")->AddComponent<ScreenRootBehaviour>();
        onRoot->SetLinkType(ViewBehaviourLinkType::Manual);
    });
    Start();
    ASSERT_TRUE(Change("A"));
    EXPECT_TRUE(Controller("A")->IsViewBehaviorLinked(onRoot));
    EXPECT_FALSE(Controller("A")->IsViewBehaviorLinked(nested));
    EXPECT_TRUE(onRoot->IsVisible());
}

TEST_F(ScreenDetailTest, AfterDestroyManagerNothingIsLeftAndASecondUnloadCallsBackAtOnce) {
    Screen("A");
    Screen("B");
    // A is left but stays loaded and B is active, so the teardown has to unload an inactive stored
    // screen as well as the current one.
    screens->_ScreenPreloadSetting = {{"A", ScreenPreloadType::StoreOnFirstLoad}};
    Start();
    ASSERT_TRUE(Change("A"));
    ASSERT_TRUE(Change("B"));
    // Cleared so that the counts below cover the teardown and nothing from the two changes.
    screenLog.clear();
    int done = 0;
    screens->DestroyManager([&] { ++done; });
    StepUntil([&] { return done == 1; });
    EXPECT_EQ(screens->CurrentScreenID(), std::nullopt);
    EXPECT_EQ(screens->ScreenDetails(), nullptr);
    EXPECT_FALSE(screens->Preloaded());
    EXPECT_EQ(screenLog.Count("A:WillDestroy"), 1u);
    EXPECT_EQ(screenLog.Count("B:WillDestroy"), 1u);
    EXPECT_FALSE(engine::Scenes::GetSceneByName("A").IsValid());
    EXPECT_FALSE(engine::Scenes::GetSceneByName("B").IsValid());
    int again = 0;
    screens->UnloadAllScreens([&] { ++again; });
    // There was no step after the call, so with nothing loaded the callback runs inside
    // UnloadAllScreens.
    EXPECT_EQ(again, 1);
}

TEST_F(ScreenDetailTest, AnUnknownSceneFailsTheChangeOnceAndLeavesTheOldScreenActive) {
    Screen("A");
    Screen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    engine::LogCapture capture;
    // True says that the request was accepted, not that the screen came up. The failure shows up
    // in the log and in the detail.
    ASSERT_TRUE(Change("Nowhere"));
    std::size_t errors = 0;
    for (const engine::LogEntry& entry : capture.Entries()) errors += entry.level == engine::LogLevel::Error ? 1 : 0;
    // One failed change must give one error, although both the detail and the manager take part in
    // it.
    EXPECT_EQ(errors, 1u);
    EXPECT_TRUE(capture.Contains("'Nowhere'"));
    // The old screen is given up only when the new one is there, so after a failed load it is
    // still active, visible and focused.
    EXPECT_EQ(screens->CurrentScreenID(), "A");
    EXPECT_TRUE(Controller("A")->IsActive());
    EXPECT_TRUE(Controller("A")->HasFocus());
    EXPECT_TRUE(Controller("A")->IsVisible());
    EXPECT_EQ(screenLog.Count("Signal:Changed:Nowhere"), 0u);
    const std::shared_ptr<ScreenDetail> failed = screens->GetScreenDetail("Nowhere");
    EXPECT_TRUE(failed->LoadError());
    EXPECT_FALSE(failed->IsLoading());
    EXPECT_FALSE(failed->IsLoaded());
    // The next name and the change controller are cleared after a failure too; the change to B
    // below shows that nothing blocks the manager.
    EXPECT_EQ(screens->NextScreenName(), std::nullopt);
    EXPECT_EQ(screens->CurrentChangeController(), nullptr);

    ASSERT_TRUE(Change("B"));
    EXPECT_EQ(screens->CurrentScreenID(), "B");
    EXPECT_TRUE(Controller("B")->HasFocus());
}

TEST_F(ScreenDetailTest, ALoadThatCannotStartReportsAtOnceAndTheNextLoadClearsTheError) {
    Start();
    const std::shared_ptr<ScreenDetail> detail = screens->GetScreenDetail("Later");
    int results = 0;
    detail->OnScreenLoadResultSignal().AddListener(
        base::runtime::Delegate<void(ScreenDetail*)>::FromLambda([&](ScreenDetail*) { ++results; }));
    // The scene is not registered yet, so the load fails inside the call. The error is set and the
    // result signal has fired before LoadScreen returns, which means listeners must be added
    // before the call.
    EXPECT_FALSE(detail->LoadScreen(*screens, false));
    EXPECT_TRUE(detail->LoadError());
    EXPECT_FALSE(detail->IsLoading());
    EXPECT_EQ(results, 1);

    // Registering the scene now lets the same detail succeed on its next load.
    Screen("Later");
    detail->LoadScreen(*screens, false);
    // The old error is cleared when the new load starts, not when it ends.
    EXPECT_FALSE(detail->LoadError());
    StepUntil([&] { return detail->IsLoaded(); });
    // The signal reports failure and success alike: one result from the first load and one from
    // the second.
    EXPECT_EQ(results, 2);
}

TEST_F(ScreenDetailTest, ASceneWhoseBuilderAlwaysThrowsIsTriedThreeTimes) {
    int attempts = 0;
    engine::SceneManager::RegisterBuilder("Broken", [&](engine::Scene) {
        ++attempts;
        throw std::runtime_error("broken scene");
    });
    Start();
    engine::LogCapture capture;
    int results = 0;
    screens->GetScreenDetail("Broken")->OnScreenLoadResultSignal().AddListener(
        base::runtime::Delegate<void(ScreenDetail*)>::FromLambda([&](ScreenDetail*) { ++results; }));
    ASSERT_TRUE(Change("Broken"));
    // The extra frames give a further attempt time to show up. Without them a fourth try after the
    // end of the change would go unnoticed.
    Step(10);
    EXPECT_EQ(attempts, ScreenDetail::kMaxLoadAttempts);
    // The result signal fires once per attempt, so a listener must not take the first failure as
    // the final outcome.
    EXPECT_EQ(results, ScreenDetail::kMaxLoadAttempts);
    EXPECT_TRUE(screens->GetScreenDetail("Broken")->LoadError());
    EXPECT_TRUE(capture.Contains("Screen change to 'Broken' failed"));
    // No screen was active before, so there is none to fall back to.
    EXPECT_EQ(screens->CurrentScreenID(), std::nullopt);
    EXPECT_FALSE(screens->IsChanging());
}

TEST_F(ScreenDetailTest, AReloadThatFindsNoNewCopyEndsWithALoadErrorAndLaterLoadsWork) {
    int loads = 0;
    bool failSecond = true;
    engine::SceneManager::RegisterBuilder("Flaky", [&](engine::Scene) {
        // The counter makes the first load succeed and the second, which is the reload, throw.
        if (++loads == 2 && failSecond) throw std::runtime_error("flaky scene");
        engine::SceneObject::Create("Controller")->AddComponent<RecordingScreen>("Flaky", screenLog);
    });
    Start();
    ASSERT_TRUE(Change("Flaky"));
    engine::LogCapture capture;
    ASSERT_TRUE(Change("Flaky"));
    const std::shared_ptr<ScreenDetail> detail = screens->GetScreenDetail("Flaky");
    EXPECT_TRUE(detail->LoadError());
    EXPECT_FALSE(detail->IsLoading());
    EXPECT_FALSE(detail->IsLoaded());
    EXPECT_TRUE(capture.Contains("Screen change to 'Flaky' failed"));
    // Unlike a failed change to another screen, a failed reload leaves no active screen, because
    // the copy that was active has been given up for the new one.
    EXPECT_EQ(screens->ActiveScreen(), nullptr);

    failSecond = false;
    // The detail that failed is used again here, so its error state must not prevent another load.
    ASSERT_TRUE(Change("Flaky"));
    EXPECT_TRUE(detail->IsLoaded());
    EXPECT_FALSE(detail->LoadError());
    EXPECT_EQ(screens->CurrentScreenID(), "Flaky");
    EXPECT_TRUE(Controller("Flaky")->HasFocus());
}

TEST_F(ScreenDetailTest, ACustomControllerRunsTheChangeAndIsClearedAlsoWhenItFails) {
    Screen("A");
    Start();
    RecordingChangeController custom(*screens, screenLog);
    TransitionDouble transitions(false, 0);
    // With this pointer set, the service hands out the test's own controller to run the change.
    transitions.custom = &custom;
    AGame::RegisterService<IScreenTransitionManager>(&transitions);
    ASSERT_TRUE(Change("A"));
    EXPECT_EQ(screens->CurrentScreenID(), "A");
    EXPECT_EQ(screenLog.Count("Controller:Clear"), 2u); // its own step, then the service's

    screenLog.clear();
    // The failing change never reaches the end of the normal steps, yet the controller is cleared
    // just as often as in the successful one. Otherwise the manager would go on holding a pointer
    // to it.
    ASSERT_TRUE(Change("Nowhere"));
    EXPECT_EQ(screenLog.Count("Controller:Clear"), 2u);
    EXPECT_EQ(screens->CurrentChangeController(), nullptr);
    EXPECT_TRUE(Controller("A")->HasFocus());
    // Both the double and the custom controller are locals, so the service must not stay
    // registered beyond this test.
    AGame::UnregisterService<IScreenTransitionManager>(&transitions);
}

TEST_F(ScreenDetailTest, AThrowingHookEndsTheChangeWithTheSwapFinishedAndLaterChangesWork) {
    Screen("A");
    Screen("B", [](engine::Scene scene) {
        // The helper's controller is the first root object, and the flag is set during the build,
        // before the change reaches the prepare step.
        scene.GetRootObjects()[0]->GetComponent<RecordingScreen>()->throwOnPrepare = true;
    });
    Start();
    ASSERT_TRUE(Change("A"));
    engine::LogCapture capture;
    ASSERT_TRUE(Change("B"));
    EXPECT_TRUE(capture.Contains("prepare failed"));
    EXPECT_TRUE(capture.Contains("Screen change to 'B' failed: a step of the change threw"));
    // The exception comes when B is already active. Going back is not attempted; the rest of the
    // swap is carried out, so that A is hidden and B gets the focus, but the Changed signal is
    // left out.
    EXPECT_EQ(screens->CurrentScreenID(), "B");
    EXPECT_TRUE(Controller("B")->IsActive());
    EXPECT_TRUE(Controller("B")->HasFocus());
    EXPECT_EQ(screenLog.Count("Signal:OldHidden:A"), 1u);
    EXPECT_EQ(screenLog.Count("Signal:Changed:B"), 0u);
    const auto* children = Controller("B")->ChildEventBehaviors();
    ASSERT_NE(children, nullptr);
    // The windows' events must follow to B even on this path, since A is unloaded afterwards.
    EXPECT_NE(std::find(children->begin(), children->end(), windows->RootViewEventBehaviour()), children->end());
    StepUntil([&] { return !engine::Scenes::GetSceneByName("A").IsValid(); });

    ASSERT_TRUE(Change("A"));
    EXPECT_EQ(screens->CurrentScreenID(), "A");
    // The log is not cleared in this test, so the count holds the first change to A and this one.
    EXPECT_EQ(screenLog.Count("Signal:Changed:A"), 2u);
}

TEST_F(ScreenDetailTest, AThrowingOpenedHookOrHiddenListenerEndsTheChangeWithOneErrorAndLaterChangesWork) {
    // One row for each place that can throw: a hook of the new screen, and a listener on one of
    // the manager's signals. Both must end in the same way.
    struct Case {
        const char* name;
        const char* screen;
        const char* error;
    };
    Screen("A");
    Screen("Opening", [](engine::Scene scene) {
        scene.GetRootObjects()[0]->GetComponent<RecordingScreen>()->throwOnOpened = true;
    });
    Screen("Hiding");
    Start();
    bool throwWhenHidden = false;
    screens->OnOldScreenHiddenSignal().AddListener(
        base::runtime::Delegate<void(ScreenDetail*)>::FromLambda([&throwWhenHidden](ScreenDetail*) {
            // The listener stays attached for the whole test, so a flag limits the exception to
            // the one change under test.
            if (throwWhenHidden) throw std::runtime_error("hidden failed");
        }));
    for (const Case c : {Case{"opened hook", "Opening", "opened failed"},
                         Case{"old-screen-hidden listener", "Hiding", "hidden failed"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Change("A"));
        screenLog.clear();
        // Set after the change to A, because in the second pass that change hides the screen
        // Opening and would throw already.
        throwWhenHidden = std::string(c.screen) == "Hiding";

        engine::LogCapture capture;
        ASSERT_TRUE(screens->ChangeScreen(c.screen, {}));
        StepUntil([&] { return !screens->IsChanging(); });
        throwWhenHidden = false;
        std::vector<std::string> errors;
        // Both levels are collected, so an exception that was logged on its own besides the failed
        // change would count as a second entry and fail the test.
        for (const engine::LogEntry& entry : capture.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
                errors.push_back(entry.message);
        ASSERT_EQ(errors.size(), 1u) << errors.back();
        EXPECT_NE(errors[0].find("Screen change to '" + std::string(c.screen) + "' failed"), std::string::npos)
            << errors[0];
        // The single message must name the failed change and also carry the text of the exception.
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(screens->CurrentScreenID(), c.screen);
        EXPECT_TRUE(Controller(c.screen)->HasFocus());
        EXPECT_EQ(screenLog.Count("Signal:OldHidden:A"), 1u);
        EXPECT_EQ(screenLog.Count("Signal:Changed:" + std::string(c.screen)), 0u);
        Controller(c.screen)->throwOnOpened = false;
    }
    // In the last pass the current screen is Hiding, so this change runs the listener again, now
    // with the flag off.
    ASSERT_TRUE(Change("A"));
    EXPECT_EQ(screens->CurrentScreenID(), "A");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
