#pragma once
// What a GET brought back: an answer with its status, or why none came.

#include <string>

namespace platform::net {

struct HttpResponse {
    // True when the server answered (whatever the status); false on a network failure or time-out.
    bool Answered = false;
    long Status = 0;
    // The body's first bytes, at most the request's MaxBodyBytes.
    std::string Body;
    // The whole answer did not arrive within the request's time-out.
    bool TimedOut = false;
    // Why there is no answer; empty when there is one.
    std::string Error;
};

} // namespace platform::net
