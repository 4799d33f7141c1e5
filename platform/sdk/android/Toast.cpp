#include "platform/sdk/android/Toast.h"

#include "platform/sdk/android/Activity.h"
#include "platform/sdk/android/Bridge.h"

#include <stdexcept>

namespace platform::sdk::android {

Toast Toast::MakeText(Activity* context, std::string_view text, int duration) {
    if (context == nullptr) throw std::invalid_argument("Toast.makeText needs a context");
    Bridge::Record(kClassName, "makeText", {Activity::kArgument, std::string(text), std::to_string(duration)});
    return Toast(std::string(text), duration);
}

void Toast::Show() const { Bridge::Record(kClassName, "show", {_text}); }

} // namespace platform::sdk::android
