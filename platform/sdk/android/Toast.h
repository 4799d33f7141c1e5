#pragma once
// A short message shown over the app for a moment. Made with MakeText and shown with Show; both calls
// are recorded by the bridge.

#include <string>
#include <string_view>
#include <utility>

namespace platform::sdk::android {

class Activity;

class Toast {
public:
    static constexpr const char* kClassName = "android.widget.Toast";
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    static Toast MakeText(Activity* context, std::string_view text, int duration);
    void Show() const;

    const std::string& Text() const { return _text; }
    int Duration() const { return _duration; }

private:
    Toast(std::string text, int duration) : _text(std::move(text)), _duration(duration) {}

    std::string _text;
    int _duration = LENGTH_SHORT;
};

} // namespace platform::sdk::android
