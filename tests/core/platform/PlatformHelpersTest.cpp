/*
 * Drives the platform helpers against a recorded Android bridge, settable application state and a
 * stepped engine loop. A typical test sets the platform or activity state, calls a helper,
 * advances frames with the driver, and then reads the bridge calls, the log or the object state.
 * Several helpers act only on a later step, so the checks before and after a step are both part of
 * the contract. The animation tests extend the same fixture with an animator built in code.
 */
#include "core/platform/AndroidToast.h"
#include "core/platform/KeepAcrossScenes.h"
#include "core/platform/NativeShare.h"
#include "core/platform/PlatformObjectDisabler.h"
#include "core/platform/RandomAnimationBehaviour.h"
#include "core/platform/WaitForFrames.h"

#include "platform/sdk/android/Activity.h"
#include "platform/sdk/android/Bridge.h"
#include "platform/sdk/android/Intent.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::android::Bridge;
using platform::sdk::android::Call;
using platform::sdk::android::Intent;

class PlatformHelpersTest : public engine::test::EngineTest {};

TEST_F(PlatformHelpersTest, AToastIsShownOnTheUiThreadWithItsDuration) {
    // The result says that the toast was handed to the UI thread, not that it is visible: true
    // comes back before makeText has been called.
    EXPECT_TRUE(AndroidToast::ShowMessage("Saved!", true));
    EXPECT_TRUE(AndroidToast::ShowMessage("Done", false));
    EXPECT_EQ(Bridge::Calls(), (std::vector<Call>{{"android.app.Activity", "runOnUiThread", {}},
                                                  {"android.app.Activity", "runOnUiThread", {}}}))
        << "nothing is shown before the UI thread runs";
    driver.Step();
    // The flag becomes the last argument: true gives "1" and false gives "0". The toasts also
    // appear in the order in which they were requested.
    EXPECT_EQ(Bridge::CallsOf("android.widget.Toast", "makeText"),
              (std::vector<Call>{{"android.widget.Toast", "makeText", {"activity", "Saved!", "1"}},
                                 {"android.widget.Toast", "makeText", {"activity", "Done", "0"}}}));
    EXPECT_EQ(Bridge::CallsOf("android.widget.Toast", "show").size(), 2u);
}

TEST_F(PlatformHelpersTest, AToastWithoutAnActivityReportsFailureAndShowsNothing) {
    Bridge::SetActivityPresent(false);
    EXPECT_FALSE(AndroidToast::ShowMessage("Saved!", false));
    driver.Step();
    // Not even runOnUiThread is recorded, so the missing activity is noticed before any work is
    // queued.
    EXPECT_TRUE(Bridge::Calls().empty());
}

TEST_F(PlatformHelpersTest, ShareTextStartsASendIntentWithSubjectTextAndType) {
    for (const bool asJson : {true, false}) {
        SCOPED_TRACE(asJson);
        // Both passes share one bridge, so the calls are cleared to make the count of one
        // startActivity hold for each pass.
        Bridge::ClearCalls();
        const std::string text = asJson ? R"({"save":1})" : "Look at this";
        NativeShare::ShareText(text, "My save", asJson);
        const auto started = Bridge::CurrentActivity()->StartedActivities();
        ASSERT_FALSE(started.empty());
        // Takes the newest intent, so the check does not depend on whether the one from the first
        // pass is still listed.
        const Intent& intent = started.back();
        EXPECT_EQ(intent.Action(), Intent::ACTION_SEND);
        EXPECT_EQ(intent.Extra(Intent::EXTRA_SUBJECT), "My save");
        EXPECT_EQ(intent.Extra(Intent::EXTRA_TEXT), text);
        EXPECT_EQ(intent.Type(), asJson ? "text/json" : "text/plain");
        EXPECT_EQ(Bridge::CallsOf("android.app.Activity", "startActivity").size(), 1u);
    }
}

TEST_F(PlatformHelpersTest, ShareTextDoesNothingInTheEditorAndStartsNothingWithoutAnActivity) {
    engine::Application::SetIsEditor(true);
    NativeShare::ShareText("text", "subject", true);
    // In the editor the bridge is not touched at all. Without an activity, the check below is
    // narrower: it rules out startActivity but allows other calls.
    EXPECT_TRUE(Bridge::Calls().empty());

    engine::Application::SetIsEditor(false);
    Bridge::SetActivityPresent(false);
    engine::LogCapture capture;
    NativeShare::ShareText("text", "subject", true);
    EXPECT_TRUE(Bridge::CallsOf("android.app.Activity", "startActivity").empty());
    EXPECT_EQ(capture.Count("[NativeShare] There is no activity to share the text from"), 1u);
}

TEST_F(PlatformHelpersTest, ThePlatformObjectDisablerDeactivatesOnAndroidReleaseBuildsWhenMarked) {
    struct Case {
        const char* name;
        bool ios, android, release;
        engine::RuntimePlatform platform;
        bool debugBuild;
        // The expected ActiveSelf after the first step.
        bool staysActive;
    };
    using P = engine::RuntimePlatform;
    // A platform mark counts only on its own platform, so the iOS mark leaves the object active on
    // Android. The release mark counts only outside debug builds: on Android it deactivates the
    // object with debugBuild false and leaves it active with true.
    const Case cases[] = {
        {"only iOS, on Android", true, false, false, P::Android, false, true},
        {"Android, on Android", false, true, false, P::Android, false, false},
        {"release, on Android", false, false, true, P::Android, false, false},
        {"release, in a debug build", false, false, true, P::Android, true, true},
        {"iOS, on iOS", true, false, false, P::IPhonePlayer, true, false},
        {"Android, on iOS", false, true, false, P::IPhonePlayer, true, true},
        {"nothing marked", false, false, false, P::Android, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        engine::Application::SetIsDebugBuild(c.debugBuild);
        engine::SceneObject* object = engine::SceneObject::Create(c.name);
        PlatformObjectDisabler* disabler = nullptr;
        {
            // The marks are set inside the batch's scope, so they are in place before the
            // component starts on the step below.
            engine::ConstructionBatch batch;
            disabler = object->AddComponent<PlatformObjectDisabler>();
            disabler->DisableInIos = c.ios;
            disabler->DisableInAndroid = c.android;
            disabler->DisableInRelease = c.release;
        }
        EXPECT_TRUE(object->ActiveSelf()) << "nothing happens before it starts";
        driver.Step();
        EXPECT_EQ(object->ActiveSelf(), c.staysActive);
    }
}

TEST_F(PlatformHelpersTest, OnEnabledAppliesTheRuleAgain) {
    engine::Application::SetIsDebugBuild(false);
    engine::SceneObject* object = engine::SceneObject::Create("banner");
    // Nothing is marked yet, so the step leaves the object active. Setting the mark afterwards has
    // no effect by itself; the explicit OnEnabled call evaluates it. No platform is set here, so
    // the test relies on Android being the fixture's default.
    auto* disabler = object->AddComponent<PlatformObjectDisabler>();
    driver.Step();
    ASSERT_TRUE(object->ActiveSelf());
    disabler->DisableInAndroid = true;
    disabler->OnEnabled();
    EXPECT_FALSE(object->ActiveSelf());
}

engine::Routine WaitThenLog(int frames, std::vector<long long>& resumed) {
    // The wait is a named local, so it lives in the coroutine frame across the suspension. The
    // frame also copies frames but keeps resumed as a reference, so the caller's vector must
    // outlive the routine.
    WaitForFrames wait(frames);
    co_await wait;
    resumed.push_back(engine::Time::FrameCount());
}

TEST_F(PlatformHelpersTest, WaitForFramesResumesThatManyFramesLater) {
    auto* runner = AddRecorder(engine::SceneObject::Create("runner"), "runner");
    driver.Step();
    std::map<int, std::vector<long long>> resumed;
    const long long startFrame = engine::Time::FrameCount();
    // A std::map does not move its elements on insertion, so the reference to resumed[1] held by
    // the first routine stays valid when resumed[3] is added.
    for (int frames : {1, 3}) runner->StartRoutine(WaitThenLog(frames, resumed[frames]));
    // Five steps go past the longest wait, so a second resume would show up as an extra entry.
    // From start frame 10, the waits of 1 and 3 would log 11 and 13.
    driver.Run(5);
    EXPECT_EQ(resumed[1], (std::vector<long long>{startFrame + 1}));
    EXPECT_EQ(resumed[3], (std::vector<long long>{startFrame + 3}));
}

TEST_F(PlatformHelpersTest, WaitForFramesRefusesFewerThanOneFrame) {
    // Zero is the nearest refused value, as a wait of 1 works above. The exception comes from the
    // constructor, so no routine is needed.
    for (int frames : {0, -4}) {
        try {
            WaitForFrames wait(frames);
            ADD_FAILURE() << frames << " frames were accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "frameCount: Cannot wait for less that 1 frame");
        }
    }
}

class RandomAnimationBehaviourTest : public PlatformHelpersTest {
protected:
    // Base: Idle (default), Outside; Base.Poses: Pose, whose machine carries the behaviour.
    engine::Animator* NewAnimator(int animationsCount) {
        // The behaviour sits on the nested machine and not on the Pose state, so going from Idle
        // or Outside to Pose crosses the border that it watches.
        auto controller = engine::AnimatorController::Create("Dancer");
        controller->AddParameter("Dance", engine::AnimatorControllerParameterType::Int);
        engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        base.defaultState = "Idle";
        base.AddState("Idle");
        base.AddState("Outside");
        engine::AnimatorStateMachine& poses = base.AddStateMachine("Poses");
        auto& random = poses.AddBehaviour<RandomAnimationBehaviour>();
        random.ParameterName = "Dance";
        random.AnimationsCount = animationsCount;
        poses.AddState("Pose");
        auto* animator = engine::SceneObject::Create("dancer")->AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Runs one update with Idle as the default state, so a test's first Play enters Poses from
        // outside.
        animator->Update(0.01f);
        return animator;
    }
    // Outside belongs to the base machine, so the second half leaves Poses itself and not just one
    // of its states. Each Play gets its own update before the next one.
    static void EnterAndLeave(engine::Animator* animator) {
        animator->Play("Pose");
        animator->Update(0.01f);
        animator->Play("Outside");
        animator->Update(0.01f);
    }
};

TEST_F(RandomAnimationBehaviourTest, EachEntryPicksOneOfTheAnimationsAtRandom) {
    engine::Animator* animator = NewAnimator(3);
    std::map<int, int> seen;
    // With three equally likely values, the chance of missing a given one in 100 entries is
    // (2/3)^100, about 2.5e-18, so bad luck will not fail this test.
    for (int i = 0; i < 100; ++i) {
        animator->Play("Pose");
        animator->Update(0.01f);
        ++seen[animator->GetInteger("Dance")];
        // Leaves the machine again so that the next Play counts as a new entry and draws a new
        // value.
        animator->Play("Outside");
        animator->Update(0.01f);
    }
    // Only 0, 1 and 2, and every one of them.
    EXPECT_EQ(seen.size(), 3u);
    // Indexing a missing key inserts it with 0, so a value that was not drawn fails the
    // comparison.
    for (int value : {0, 1, 2}) EXPECT_GT(seen[value], 0) << value;
}

TEST_F(RandomAnimationBehaviourTest, LeavingTheMachineCallsTheExitEventWhenSet) {
    engine::Animator* animator = NewAnimator(2);
    EnterAndLeave(animator); // no event set: nothing to call
    int exits = 0;
    animator->GetBehaviour<RandomAnimationBehaviour>()->OnStateExitEvent =
        base::runtime::Delegate<void()>::FromLambda([&exits] { ++exits; });
    EnterAndLeave(animator);
    EnterAndLeave(animator);
    // Three passes were made, but the first ran before the event was set, so two are counted.
    EXPECT_EQ(exits, 2);
}

TEST_F(PlatformHelpersTest, AKeepAcrossScenesObjectSurvivesASingleModeLoad) {
    engine::SceneObject* kept = engine::SceneObject::Create("music");
    kept->AddComponent<KeepAcrossScenes>();
    engine::SceneObject* child = engine::SceneObject::Create("track");
    // The child has no KeepAcrossScenes of its own; it survives through its parent.
    child->GetTransform()->SetParent(kept->GetTransform());
    // Held through a Ref so that its state can still be asked for after the object is destroyed.
    const engine::Ref<engine::SceneObject> left = engine::SceneObject::Create("level prop");
    // The builder has to be registered before LoadScene asks for the scene by this name.
    engine::SceneManager::RegisterBuilder("Next", [](engine::Scene) { engine::SceneObject::Create("next root"); });

    engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Single);
    driver.Step();
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(kept).IsAlive());
    EXPECT_TRUE(engine::Ref<engine::SceneObject>(child).IsAlive());
    EXPECT_FALSE(left.IsAlive());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
