/*
 * Looks up the current activity and posts the toast to its UI thread.
 */
#include "core/platform/AndroidToast.h"

#include "platform/sdk/android/Activity.h"
#include "platform/sdk/android/Bridge.h"
#include "platform/sdk/android/Toast.h"

namespace quarnis {

bool AndroidToast::ShowMessage(const std::string& message, bool longDuration) {
    using platform::sdk::android::Toast;
    platform::sdk::android::Activity* activity = platform::sdk::android::Bridge::CurrentActivity();
    if (activity == nullptr) return false;
    const int duration = longDuration ? Toast::LENGTH_LONG : Toast::LENGTH_SHORT;
    // The message is captured by value: the caller's string may be gone by the time the UI thread
    // runs this.
    activity->RunOnUiThread([activity, message, duration] { Toast::MakeText(activity, message, duration).Show(); });
    return true;
}

} // namespace quarnis
