#pragma once
// What the register window accepts as a user name, an e-mail address and a password.

#include <string_view>

namespace quarnis {

class BackendLoginValidation {
public:
    // 3 to 20 letters a-z, A-Z or digits.
    static bool IsValidUsername(std::string_view username);
    // 6 to 100 characters.
    static bool IsValidPassword(std::string_view password);
    // One mail address and nothing else (no display name), not ending with a dot.
    static bool IsValidEmail(std::string_view email);
};

} // namespace quarnis
