#pragma once
// What the log-in and register windows send: a user name (empty for a log-in), an e-mail address and
// a password.

#include <string>

namespace quarnis {

struct UserLoginData {
    std::string username;
    std::string email;
    std::string password;
};

} // namespace quarnis
