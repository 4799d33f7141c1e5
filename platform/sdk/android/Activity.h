#pragma once
// The app's Android activity as the bridge offers it: running code on its UI thread and starting other
// activities (the share sheet, a browser), and sending the app to the background. Every call is
// recorded by the bridge.

#include "platform/sdk/android/Intent.h"

#include <functional>
#include <vector>

namespace platform::sdk::android {

class Activity {
public:
    static constexpr const char* kClassName = "android.app.Activity";
    // How the activity is written among recorded arguments.
    static constexpr const char* kArgument = "activity";

    // Runs the runnable on the UI thread (Bridge.h).
    void RunOnUiThread(std::function<void()> runnable);
    // The intent's description is recorded; the intents started are kept in order.
    void StartActivity(const Intent& intent);
    const std::vector<Intent>& StartedActivities() const { return _started; }
    // Sends the app's task to the background (recorded with its argument); the app keeps running.
    // Always answers true: the stand-in has one activity, the root.
    bool MoveTaskToBack(bool nonRoot);

private:
    std::vector<Intent> _started;
};

} // namespace platform::sdk::android
