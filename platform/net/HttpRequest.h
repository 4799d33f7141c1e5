#pragma once
// One HTTP GET: where to, how long to wait for the whole answer, and how much of the body to keep.

#include <chrono>
#include <cstddef>
#include <limits>
#include <string>

namespace platform::net {

struct HttpRequest {
    std::string Url;
    std::chrono::milliseconds Timeout{10000};
    // The transfer stops once this many bytes of the body have arrived; the rest is never read.
    std::size_t MaxBodyBytes = std::numeric_limits<std::size_t>::max();
};

} // namespace platform::net
