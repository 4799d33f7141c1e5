#pragma once
// An Android intent: an action, extras by key and a type. Every setter is recorded by the bridge.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::sdk::android {

class Intent {
public:
    static constexpr const char* kClassName = "android.content.Intent";
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

    // Records the construction.
    Intent();

    Intent& SetAction(std::string_view action);
    // A key given again replaces its value and keeps its place.
    Intent& PutExtra(std::string_view key, std::string_view value);
    Intent& SetType(std::string_view type);

    const std::string& Action() const { return _action; }
    const std::vector<std::pair<std::string, std::string>>& Extras() const { return _extras; }
    // Empty when the key is not there.
    std::string Extra(std::string_view key) const;
    const std::string& Type() const { return _type; }

    // "Intent { act=... typ=... (has extras) }"
    std::string ToString() const;

private:
    std::string _action;
    std::vector<std::pair<std::string, std::string>> _extras;
    std::string _type;
};

} // namespace platform::sdk::android
