#pragma once
// The stand-in for the engine's bridge to the phone's OS: the app's current activity (present or
// absent), the activity's UI thread, and the record of every call made through the bridge (class,
// method, arguments), in order, so that tests compare it with a table and new calls are one line.
//
// The UI thread is the main thread one frame later: a runnable posted in a frame runs at the next
// frame (after the frame's routines), or when a test runs the queue by hand. Any thread may post and
// record. An exception from a runnable is logged and the others still run.
//
// A new world starts with an activity, no calls recorded and nothing queued.

#include "platform/sdk/android/Call.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::android {

class Activity;

class Bridge {
public:
    // The current activity, or nullptr while there is none.
    static Activity* CurrentActivity();
    static void SetActivityPresent(bool present);

    static void Record(std::string_view className, std::string_view method, std::vector<std::string> arguments = {});
    // A copy of the record.
    static std::vector<Call> Calls();
    // The recorded calls of one method of one class, in order.
    static std::vector<Call> CallsOf(std::string_view className, std::string_view method);
    static void ClearCalls();

    static void PostToUiThread(std::function<void()> runnable);
    static std::size_t PendingOnUiThread();
    // Runs every runnable queued so far (not those they post); returns how many ran.
    static std::size_t RunUiThread();
};

} // namespace platform::sdk::android
