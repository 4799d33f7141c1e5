#pragma once
// The outcome of a failed backend call: the SDK's error code and its message.

#include <string>

namespace platform::sdk::backend {

struct BackendError {
    static constexpr int kConnectionError = 2;
    static constexpr int kAccountBanned = 1002;
    // An account file of the backend folder could not be read; nothing was written.
    static constexpr int kDataUnreadable = 1100;
    static constexpr int kAccountNotFound = 1001;
    static constexpr int kInvalidEmailOrPassword = 1142;
    static constexpr int kNotLoggedIn = 1074;

    int Error = 0;
    std::string ErrorMessage;
};

} // namespace platform::sdk::backend
