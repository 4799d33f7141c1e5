#pragma once
// Blocking HTTP and HTTPS GET requests. Redirects are followed (at most 10, to HTTP or HTTPS addresses
// only); nothing else than those two schemes is ever requested. Safe to call from any thread.

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <string_view>

namespace platform::net {

class HttpClient {
public:
    // An absolute address whose scheme is http or https (any case) and that names a host.
    static bool IsHttpAddress(std::string_view url);

    // Throws std::invalid_argument for an address that IsHttpAddress refuses; a network failure, a
    // time-out or an unreadable answer is reported in the response, never thrown.
    static HttpResponse Get(const HttpRequest& request);
};

} // namespace platform::net
