/*
 * Builds a send intent from the text and subject and starts it on the current activity.
 */
#include "core/platform/NativeShare.h"

#include "platform/sdk/android/Activity.h"
#include "platform/sdk/android/Bridge.h"
#include "platform/sdk/android/Intent.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace quarnis {

void NativeShare::ShareText(const std::string& text, const std::string& subject, bool asJson) {
    using platform::sdk::android::Intent;
    // Tested before the bridge is asked, so the editor neither looks for an activity nor logs the
    // error below.
    if (engine::Application::IsEditor()) return;
    platform::sdk::android::Activity* activity = platform::sdk::android::Bridge::CurrentActivity();
    if (activity == nullptr) {
        engine::Log::Error("[NativeShare] There is no activity to share the text from");
        return;
    }
    Intent intent;
    // The setters chain on the same intent, which has to be complete before StartActivity receives
    // it.
    intent.SetAction(Intent::ACTION_SEND)
        .PutExtra(Intent::EXTRA_SUBJECT, subject)
        .PutExtra(Intent::EXTRA_TEXT, text)
        .SetType(asJson ? "text/json" : "text/plain");
    activity->StartActivity(intent);
}

} // namespace quarnis
