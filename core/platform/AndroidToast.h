#pragma once
// A short on-screen toast message through the phone's OS.

#include <string>

namespace quarnis {

struct AndroidToast {
    // Asks the current activity to show the message on its UI thread (long or short) and returns at
    // once. False when there is no activity to show it on: nothing is shown then.
    static bool ShowMessage(const std::string& message, bool longDuration);
};

} // namespace quarnis
