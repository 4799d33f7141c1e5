#include "platform/sdk/android/Intent.h"

#include "platform/sdk/android/Bridge.h"

#include <algorithm>

namespace platform::sdk::android {

Intent::Intent() { Bridge::Record(kClassName, "<init>"); }

Intent& Intent::SetAction(std::string_view action) {
    Bridge::Record(kClassName, "setAction", {std::string(action)});
    _action = action;
    return *this;
}

Intent& Intent::PutExtra(std::string_view key, std::string_view value) {
    Bridge::Record(kClassName, "putExtra", {std::string(key), std::string(value)});
    const auto found = std::find_if(_extras.begin(), _extras.end(), [key](const auto& e) { return e.first == key; });
    if (found != _extras.end()) {
        found->second = value;
    } else {
        _extras.emplace_back(key, value);
    }
    return *this;
}

Intent& Intent::SetType(std::string_view type) {
    Bridge::Record(kClassName, "setType", {std::string(type)});
    _type = type;
    return *this;
}

std::string Intent::Extra(std::string_view key) const {
    for (const auto& [k, v] : _extras) {
        if (k == key) return v;
    }
    return {};
}

std::string Intent::ToString() const {
    std::string text = "Intent {";
    if (!_action.empty()) text += " act=" + _action;
    if (!_type.empty()) text += " typ=" + _type;
    if (!_extras.empty()) text += " (has extras)";
    return text + " }";
}

} // namespace platform::sdk::android
