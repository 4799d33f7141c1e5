/*
 * Drives changes between screens frame by frame and compares what screens, prepare listeners and
 * signals wrote to screenLog with the expected entries and order. Scenes come from builders given
 * to Screen(), so a test can put extra listeners into a scene or look at the manager's state while
 * the scene is being built. Screens are registered first, then Start() is called, and then a
 * change is asked for: with Change() where just the result matters, or with
 * screens->ChangeScreen() and StepUntil() where the test acts in between. A TransitionDouble
 * registered in AGame chooses how old and new screen overlap.
 */
#include "tests/view/screens/ScreenTest.h"
#include "tests/view/screens/TransitionDouble.h"

#include "view/screens/AdditionalSceneRootComponentGetter.h"

#include "core/extensions/SceneExtensionMethods.h"
#include "core/services/AGame.h"

#include "engine/scenes/Scenes.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ScreenChangeTest : public ScreenTest {};

TEST_F(ScreenChangeTest, EmptyNullAndOverlappingRequestsAreRefusedAndTheFirstChangeCompletes) {
    Screen("A");
    Screen("B");
    Start();
    // A refused request returns false and must not leave the manager in the changing state, or
    // later requests would be refused as overlapping.
    EXPECT_FALSE(screens->ChangeScreen(""));
    EXPECT_FALSE(screens->ChangeScreen(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(screens->IsChanging());

    screens->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(screens->ChangeScreen("A")); // it could never end
    // The object has to be active again before the real change below can be accepted.
    screens->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(screens->IsChanging());

    EXPECT_TRUE(screens->ChangeScreen("A"));
    // The second request is dropped, not queued: after the change to A has ended, B's builder has
    // still run 0 times.
    EXPECT_FALSE(screens->ChangeScreen("B"));
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), "A");
    EXPECT_EQ(builds["B"], 0);
    EXPECT_EQ(screenLog.Count("Signal:Changed:A"), 1u);
    EXPECT_TRUE(Controller("A")->IsActive());
    EXPECT_TRUE(Controller("A")->HasFocus());
}

TEST_F(ScreenChangeTest, OneChangeRunsItsStepsInTheListedOrder) {
    Screen("A");
    // Late is created before Early but has the higher number (5 against -1), so the expected order
    // can come from the priority alone and not from the order of creation.
    Screen("B", [this](engine::Scene) {
        engine::SceneObject::Create("Late")->AddComponent<RecordingPrepareListener>("Late", 5, screenLog);
        engine::SceneObject::Create("Early")->AddComponent<RecordingPrepareListener>("Early", -1, screenLog);
    });
    Start();
    ASSERT_TRUE(Change("A"));
    screenLog.clear();

    ASSERT_TRUE(screens->ChangeScreen("B"));
    // No frame has been stepped yet, so these three entries are written inside the ChangeScreen
    // call itself. A caller can rely on the old screen having been told when the call returns.
    EXPECT_EQ(screenLog.entries, (Entries{"Signal:WillChange", "A:Closing", "A:WillDestroy"}));
    StepUntil([&] { return !screens->IsChanging(); });

    // The new screen is hidden and deactivated in the same frame as its Init and ahead of it, so
    // it is not seen while it is still being set up.
    EXPECT_EQ(screenLog.At(screenLog.FrameOf("B:Init")), (Entries{"B:Hide", "B:Active(false)", "B:Init"}));
    const long long activation = screenLog.FrameOf("B:Active(true)");
    // The whole swap falls into one frame. B is shown and active before A loses focus and is
    // hidden, so the two overlap and no empty frame appears between them. The listeners run in two
    // passes, first both Awakes and then both Starts, each by priority. Focus and Ready wait until
    // A is inactive, and Changed closes the list.
    EXPECT_EQ(
        screenLog.At(activation),
        (Entries{"B:Show", "B:Active(true)", "A:Focus(false)", "Early:Awake", "Late:Awake", "Early:Start", "Late:Start",
                 "B:Prepare", "Signal:NewShown:B", "Signal:StartChanging:B<-A", "Signal:OldHidden:A", "A:Hide",
                 "A:Active(false)", "B:Opened", "B:Focus(true)", "B:Ready", "Signal:Changed:B"}));
    EXPECT_EQ(screens->CurrentScreenID(), "B");
    EXPECT_EQ(engine::Scenes::ActiveScene(), *screens->ActiveScreen()->LoadedScene);
    // The window layers' events now bubble to the new screen, no longer to the old one.
    const auto* children = Controller("B")->ChildEventBehaviors();
    ASSERT_NE(children, nullptr);
    // If the link to the window root were left on the old controller, window events would bubble
    // to a screen that is about to be unloaded.
    EXPECT_NE(std::find(children->begin(), children->end(), windows->RootViewEventBehaviour()), children->end());
    // The change may be over before the old scene is gone, so its unload is waited for separately.
    StepUntil([&] { return !engine::Scenes::GetSceneByName("A").IsValid(); });
}

TEST_F(ScreenChangeTest, TheLoadDelayIsUsedUpAndSetAgainForEachChange) {
    Screen("A");
    Screen("B");
    Start();
    // Measures the frames from a screen's Init to its activation. The log is cleared first so that
    // both entries belong to this change and not to an earlier visit to the same screen.
    const auto gap = [&](const std::string& name) {
        screenLog.clear();
        EXPECT_TRUE(Change(name));
        return screenLog.FrameOf(name + ":Active(true)") - screenLog.FrameOf(name + ":Init");
    };
    screens->_DefaultWaitFramesAfterLoad = 0;
    const long long noDelay = gap("A");
    screens->_DefaultWaitFramesAfterLoad = 2;
    const long long firstDelay = gap("B");
    const long long secondDelay = gap("A");
    // The test compares differences, because the gap has a fixed part that does not come from the
    // delay. If the gap is g frames with delay 0, it must be g + 2 for both later changes; a
    // counter that was not set again would give g for the last one.
    EXPECT_EQ(firstDelay - noDelay, 2);
    EXPECT_EQ(secondDelay, firstDelay);
}

TEST_F(ScreenChangeTest, WaitingForTheUnloadHidesAndUnloadsTheOldScreenBeforeTheNewLoad) {
    Screen("A");
    // Both flags start as true, so a builder that never ran would fail the checks below instead of
    // passing them by accident.
    bool sawActiveScreen = true;
    bool sawOldScene = true;
    Screen("B", [&](engine::Scene) {
        sawActiveScreen = screens->ActiveScreen() != nullptr;
        sawOldScene = engine::Scenes::GetSceneByName("A").IsValid();
        screenLog.push_back("Build:B");
    });
    Start();
    ASSERT_TRUE(Change("A"));
    TransitionDouble transitions(true, 0);
    // Registered after the change to A, which is why the double has been asked just once, for
    // A->B.
    AGame::RegisterService<IScreenTransitionManager>(&transitions);
    screenLog.clear();

    ASSERT_TRUE(Change("B"));
    EXPECT_FALSE(sawActiveScreen);
    EXPECT_FALSE(sawOldScene);
    EXPECT_EQ(transitions.asked, std::vector<std::string>{"A->B"});
    // Cuts the log at the moment B's scene is built. Had the builder never run, the range would
    // reach to the end of the log and the comparison would fail.
    const Entries before(screenLog.entries.begin(),
                         std::find(screenLog.entries.begin(), screenLog.entries.end(), "Build:B"));
    // Compared with the overlapping swap, A loses its focus and is hidden before B exists at all.
    EXPECT_EQ(before, (Entries{"Signal:WillChange", "A:Closing", "A:WillDestroy", "A:Focus(false)",
                               "Signal:OldHidden:A", "A:Hide", "A:Active(false)"}));
    // By the time B starts, the old screen has been unloaded, so the signal carries null in its
    // place.
    EXPECT_EQ(screenLog.Count("Signal:StartChanging:B<-null"), 1u);
    EXPECT_EQ(screens->CurrentScreenID(), "B");
    EXPECT_TRUE(Controller("B")->HasFocus());
    // The service is registered by the address of a local object, so it has to be taken out before
    // that object ends.
    AGame::UnregisterService<IScreenTransitionManager>(&transitions);
}

TEST_F(ScreenChangeTest, AChangeToTheActiveScreenReloadsItInPlace) {
    Screen("T");
    Screen("W");
    Start();
    TransitionDouble unloadFirst(true, 0);
    // The two passes use different screens, T and W, so each build count starts from zero and must
    // end at 2: one for the first visit and one for the reload.
    for (const bool waitForUnload : {false, true}) {
        SCOPED_TRACE(waitForUnload ? "unload first" : "unload and load together");
        const std::string name = waitForUnload ? "W" : "T";
        // The first pass runs without this service; the second registers it before both of its
        // changes.
        if (waitForUnload) AGame::RegisterService<IScreenTransitionManager>(&unloadFirst);
        ASSERT_TRUE(Change(name));
        // The reference turns false once its object is destroyed. This proves that the reload made
        // a new controller, which equal names could not show.
        const engine::Ref<RecordingScreen> first(Controller(name));
        screenLog.clear();

        ASSERT_TRUE(Change(name));
        EXPECT_FALSE(first);
        ASSERT_NE(Controller(name), nullptr);
        EXPECT_TRUE(Controller(name)->IsActive());
        EXPECT_TRUE(Controller(name)->HasFocus());
        EXPECT_EQ(builds[name], 2);
        // Old and new screen are the same detail here, so nothing is reported as hidden and the
        // start signal names no old screen. Closing is still sent once to the copy that goes away.
        EXPECT_EQ(screenLog.Count("Signal:OldHidden:" + name), 0u);
        EXPECT_EQ(screenLog.Count("Signal:StartChanging:" + name + "<-null"), 1u);
        EXPECT_EQ(screenLog.Count("Signal:Changed:" + name), 1u);
        EXPECT_EQ(screenLog.Count(name + ":Closing"), 1u);
        EXPECT_EQ(screens->CurrentScreenID(), name);
    }
    AGame::UnregisterService<IScreenTransitionManager>(&unloadFirst);
}

TEST_F(ScreenChangeTest, PrepareListenersRunByPriorityAndAGetterWithInvokeOnStartIsServedAmongTheStarts) {
    std::vector<std::string> served;
    Screen("B", [&](engine::Scene scene) {
        engine::SceneObject::Create("Mid")->AddComponent<RecordingPrepareListener>("Mid", 0, screenLog);
        const auto found = base::runtime::Delegate<void(RecordingScreen*)>::FromLambda(
            [&](RecordingScreen* s) { screenLog.push_back("Getter:" + s->ScreenTag()); });
        AdditionalSceneRootComponentGetter::Create<RecordingScreen>(
            scene, true, found, {}, AdditionalSceneRootComponentGetter::kDefaultPriority);
    });
    Start();
    ASSERT_TRUE(Change("B"));
    const Entries activation = screenLog.At(screenLog.FrameOf("B:Prepare"));
    // This is the first change, so there is no old screen to take the focus from. The frame starts
    // with B:Show and B:Active(true), and the listeners' entries are at positions 2 to 4.
    const Entries prepared(activation.begin() + 2, activation.begin() + 5);
    // The getter's callback falls between the Awake and the Start of Mid, which shows that it is
    // served in the second pass, after the Awakes are done.
    EXPECT_EQ(prepared, (Entries{"Mid:Awake", "Getter:B", "Mid:Start"}));
    // The getter removes itself after serving; one step later it can no longer be found on a root
    // object.
    Step(1);
    AdditionalSceneRootComponentGetter* left = nullptr;
    EXPECT_FALSE(SceneExtensionMethods::TryGetComponentOnRootObject(*screens->ActiveScreen()->LoadedScene, left));
}

TEST_F(ScreenChangeTest, TheBackKeyGoesToTheFocusedScreenElseToTheFocusedWindow) {
    Screen("A");
    Start();
    // Press and release each get their own frame, so that a following call counts as a new press.
    const auto back = [&] {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        driver.Step();
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        driver.Step();
    };
    back(); // no screen yet: nothing
    ASSERT_TRUE(Change("A"));
    screenLog.clear();
    back();
    EXPECT_EQ(screenLog.entries, (Entries{"A:Back"}));

    WindowDetail::Ptr popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The press must wait until the popup really has the focus, since the key follows the focus
    // and not the mere existence of a window.
    StepUntil([&] { return windows->WindowDetailInFocus() == popup; });
    EXPECT_FALSE(Controller("A")->HasFocus());
    screenLog.clear();
    back();
    StepUntil([&] { return windows->OpenedWindows().empty(); });
    EXPECT_EQ(screenLog.Count("A:Back"), 0u);
    EXPECT_TRUE(Controller("A")->HasFocus()); // AllClosed

    // During a reload the active screen has no controller: nothing.
    engine::SceneManager::SetLoadFrames(4);
    // The four load frames set above stretch the reload, so there is a span in which the old
    // controller is gone and the new one has not been found.
    ASSERT_TRUE(screens->ChangeScreen("A"));
    StepUntil([&] { return screens->ActiveSceneController() == nullptr; });
    screenLog.clear();
    back();
    EXPECT_EQ(screenLog.Count("A:Back"), 0u);
    StepUntil([&] { return !screens->IsChanging(); });
}

TEST_F(ScreenChangeTest, AWindowOpenedDuringAChangeLeavesTheNewScreenUnfocusedUntilAllClose) {
    Screen("A");
    Screen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    // Six load frames keep the change running long enough for the popup to open and cover the view
    // before B arrives.
    engine::SceneManager::SetLoadFrames(6);
    ASSERT_TRUE(screens->ChangeScreen("B"));
    driver.Step();
    WindowDetail::Ptr popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    StepUntil([&] { return windows->ViewOccluded(); });
    // Guards the setup: if the change had already ended here, the checks below would test an
    // ordinary popup over a finished screen.
    ASSERT_TRUE(screens->IsChanging());
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), "B");
    EXPECT_FALSE(Controller("B")->HasFocus());
    // Ready goes together with the focus. It is held back while a window is open and sent once
    // when the last window closes.
    EXPECT_EQ(screenLog.Count("B:Ready"), 0u);
    // The screen still active during the change hears the window but keeps its focus and occlusion;
    // the occlusion reaches the new screen at the end.
    EXPECT_EQ(screenLog.Count("A:Window(Opening)"), 1u);
    EXPECT_EQ(screenLog.Count("A:Focus(false)"), 1u); // only from the swap
    EXPECT_EQ(screenLog.Count("A:Occluded(true)"), 0u) << ::testing::PrintToString(screenLog.entries);
    // B was not there when the popup opened, so it must be given the present occlusion when the
    // change ends.
    EXPECT_TRUE(Controller("B")->IsOccluded());

    windows->CloseWindowImmediately(popup);
    StepUntil([&] { return Controller("B")->HasFocus(); });
    EXPECT_EQ(screenLog.Count("B:Ready"), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
