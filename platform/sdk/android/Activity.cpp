/*
 * Each call is recorded through the bridge before it takes effect. A runnable then joins the
 * bridge's UI queue and an intent joins the started list, while moving to the back does nothing
 * beyond the record.
 */
#include "platform/sdk/android/Activity.h"

#include "platform/sdk/android/Bridge.h"

#include <utility>

namespace platform::sdk::android {

void Activity::RunOnUiThread(std::function<void()> runnable) {
    Bridge::Record(kClassName, "runOnUiThread");
    Bridge::PostToUiThread(std::move(runnable));
}

void Activity::StartActivity(const Intent& intent) {
    Bridge::Record(kClassName, "startActivity", {intent.ToString()});
    _started.push_back(intent);
}

bool Activity::MoveTaskToBack(bool nonRoot) {
    Bridge::Record(kClassName, "moveTaskToBack", {nonRoot ? "true" : "false"});
    return true;
}

} // namespace platform::sdk::android
