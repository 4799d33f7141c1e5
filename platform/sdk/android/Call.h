#pragma once
// One call made through the Android bridge: the Java class, the method and its arguments as text.

#include <string>
#include <vector>

namespace platform::sdk::android {

struct Call {
    std::string className;
    std::string method;
    std::vector<std::string> arguments;

    friend bool operator==(const Call&, const Call&) = default;
};

} // namespace platform::sdk::android
