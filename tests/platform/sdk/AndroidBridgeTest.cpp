/*
 * Exercises the Android bridge by making calls, letting its UI-thread queue run, and comparing the
 * calls it recorded as plain text. Posted work runs either when the fixture's driver steps a frame
 * or when a test calls RunUiThread itself. The recorded calls, the queue and the current activity
 * are shared state behind static functions, and World::Reset puts all three back to their starting
 * condition.
 */
#include "platform/sdk/android/Activity.h"
#include "platform/sdk/android/Bridge.h"
#include "platform/sdk/android/Intent.h"
#include "platform/sdk/android/Toast.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace android_bridge_test {

using platform::sdk::android::Activity;
using platform::sdk::android::Bridge;
using platform::sdk::android::Call;
using platform::sdk::android::Intent;
using platform::sdk::android::Toast;

class AndroidBridgeTest : public engine::test::EngineTest {};

TEST_F(AndroidBridgeTest, ANewWorldHasAnActivityAndNothingRecordedOrQueued) {
    // Each of the three pieces of state is moved away from its starting condition first, so the
    // checks after the reset cannot pass merely because nothing was touched.
    Bridge::SetActivityPresent(false);
    Bridge::Record("a.B", "c");
    Bridge::PostToUiThread([] {});
    engine::World::Reset();
    EXPECT_NE(Bridge::CurrentActivity(), nullptr);
    EXPECT_TRUE(Bridge::Calls().empty());
    EXPECT_EQ(Bridge::PendingOnUiThread(), 0u);
}

TEST_F(AndroidBridgeTest, TheUiThreadRunsWhatWasPostedAtTheNextFrame) {
    std::vector<std::string> ran;
    Bridge::PostToUiThread([&] { ran.push_back("before the frame"); });
    // Limits the update to one post. A post made in the second step would still be queued when the
    // test ends, holding a reference to the local vector.
    bool posted = false;
    AddRecorder(engine::SceneObject::Create("poster"), "poster")->onUpdate = [&] {
        if (posted) return;
        posted = true;
        Bridge::PostToUiThread([&] { ran.push_back("from an update"); });
    };
    driver.Step();
    // The frame's turn of the queue comes before the updates, so what the update posts has to wait
    // for the second step.
    EXPECT_EQ(ran, (std::vector<std::string>{"before the frame"}));
    driver.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before the frame", "from an update"}));
}

TEST_F(AndroidBridgeTest, RunningTheQueueByHandRunsWhatIsThereAndGoesOnAfterAFailure) {
    std::vector<int> ran;
    Bridge::PostToUiThread([&] { ran.push_back(1); });
    Bridge::PostToUiThread([] { throw std::runtime_error("runnable failed"); });
    Bridge::PostToUiThread([&] {
        ran.push_back(3);
        Bridge::PostToUiThread([&] { ran.push_back(4); });
    });
    // RunUiThread does not pass the exception on to its caller; the log is where the failure
    // shows, so the capture must be open before the queue runs.
    engine::LogCapture capture;
    // The count includes the runnable that threw but not the one posted during the turn: 1, the
    // failure and 3 make three, and 4 stays pending.
    EXPECT_EQ(Bridge::RunUiThread(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.Contains("runnable failed"));
    EXPECT_EQ(Bridge::PendingOnUiThread(), 1u) << "what a runnable posts waits for the next turn";
}

TEST_F(AndroidBridgeTest, AnyThreadMayPostAndRecord) {
    std::thread other([] {
        Bridge::Record("a.B", "fromOtherThread");
        Bridge::PostToUiThread([] { Bridge::Record("a.B", "onUiThread"); });
    });
    // Joining first fixes the order: the direct record is already made and the runnable already
    // queued when the frame runs.
    other.join();
    driver.Step();
    EXPECT_EQ(Bridge::Calls(), (std::vector<Call>{{"a.B", "fromOtherThread", {}}, {"a.B", "onUiThread", {}}}));
}

TEST_F(AndroidBridgeTest, ToastsIntentsAndActivitiesRecordEveryCall) {
    Activity* activity = Bridge::CurrentActivity();
    ASSERT_NE(activity, nullptr);
    Toast::MakeText(activity, "Saved", Toast::LENGTH_LONG).Show();
    Intent intent;
    intent.SetAction(Intent::ACTION_SEND).PutExtra(Intent::EXTRA_TEXT, "one").PutExtra(Intent::EXTRA_TEXT, "two");
    intent.SetType("text/plain");
    activity->StartActivity(intent);
    EXPECT_TRUE(activity->MoveTaskToBack(true));

    // Arguments are kept as text, so LENGTH_LONG appears as "1" and true as "true". Constructing
    // the Intent counts as a call of its own, recorded as <init> between the toast's show and
    // setAction.
    const std::vector<Call> expected{
        {"android.widget.Toast", "makeText", {"activity", "Saved", "1"}},
        {"android.widget.Toast", "show", {"Saved"}},
        {"android.content.Intent", "<init>", {}},
        {"android.content.Intent", "setAction", {"android.intent.action.SEND"}},
        {"android.content.Intent", "putExtra", {"android.intent.extra.TEXT", "one"}},
        {"android.content.Intent", "putExtra", {"android.intent.extra.TEXT", "two"}},
        {"android.content.Intent", "setType", {"text/plain"}},
        {"android.app.Activity",
         "startActivity",
         {"Intent { act=android.intent.action.SEND typ=text/plain (has extras) }"}},
        {"android.app.Activity", "moveTaskToBack", {"true"}},
    };
    EXPECT_EQ(Bridge::Calls(), expected);
    ASSERT_EQ(activity->StartedActivities().size(), 1u);
    // Both PutExtra calls are in the record, but they share a key, so the second replaced the
    // first and one extra is left, holding "two".
    EXPECT_EQ(activity->StartedActivities()[0].Extras().size(), 1u);
    EXPECT_EQ(activity->StartedActivities()[0].Extra(Intent::EXTRA_TEXT), "two");
    // Comes after the call list was compared, so whatever this call may record cannot disturb that
    // comparison.
    EXPECT_THROW(Toast::MakeText(nullptr, "x", 0), std::invalid_argument);
}

TEST_F(AndroidBridgeTest, WithoutAnActivityThereIsNone) {
    Bridge::SetActivityPresent(false);
    EXPECT_EQ(Bridge::CurrentActivity(), nullptr);
    Bridge::SetActivityPresent(true);
    EXPECT_NE(Bridge::CurrentActivity(), nullptr);
}

} // namespace android_bridge_test
