/*
 * Checks an address and performs one blocking GET with libcurl. Get creates a handle for each call
 * and lets Receive collect the body into a Transfer on its own stack, so calls share only the
 * one-time library set-up. A bad address throws; later failures are reported in the response's
 * Error.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform::net {
namespace {

constexpr long kMaxRedirects = 10;

// The prefix must be given in lower case, since only the text is folded. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

void InitialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Receive keeps the body no longer than the limit, so limit minus size cannot wrap around.
struct Transfer {
    std::string body;
    std::size_t limit = 0;
    bool stoppedAtLimit = false;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::size_t room = transfer.limit - transfer.body.size();
    transfer.body.append(data, std::min(bytes, room));
    if (bytes < room) return bytes;
    // Enough: ending the transfer here keeps a large or endless body from being read.
    transfer.stoppedAtLimit = true;
    // Returning fewer bytes than offered, or this error, makes libcurl abort. With a limit of 10
    // and 8 bytes held, a chunk of 5 adds 2 and aborts; a chunk of 2 fits exactly and is accepted,
    // as the body may end there.
    return bytes == room ? bytes : CURL_WRITEFUNC_ERROR;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

bool HttpClient::IsHttpAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User information ends at the last '@': "u@[::1]:80" becomes "[::1]:80", whose host is "::1".
    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 literal holds colons of its own; otherwise a colon starts the port.
    const std::string_view host = authority.starts_with('[') ? authority.substr(1, authority.find(']') - 1)
                                                             : authority.substr(0, authority.find(':'));
    // An unclosed bracket needs its own test, because the host taken from it is not empty.
    if (host.empty() || (authority.starts_with('[') && authority.find(']') == std::string_view::npos)) return false;
    // Spaces and control characters are refused anywhere in the address. The cast keeps bytes from
    // 0x80 up from counting as negative and being refused too.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
}

HttpResponse HttpClient::Get(const HttpRequest& request) {
    if (!IsHttpAddress(request.Url))
        throw std::invalid_argument("The address is not an HTTP or HTTPS address: " + request.Url);
    HttpResponse response;
    // libcurl reads a time-out of 0 as no limit at all.
    if (request.Timeout.count() <= 0) {
        response.Error = "The time-out must be positive";
        return response;
    }
    InitialiseOnce();
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        response.Error = "The HTTP layer could not start a request";
        return response;
    }
    Transfer transfer;
    transfer.limit = request.MaxBodyBytes;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    // Threads other than the caller's must not receive signals from the resolver.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    const CURLcode code = curl_easy_perform(curl);
    // A write error caused by the body limit counts as success, and the bytes kept so far are
    // returned. On other errors the partial body is dropped.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && transfer.stoppedAtLimit)) {
        response.Error = curl_easy_strerror(code);
        response.TimedOut = code == CURLE_OPERATION_TIMEDOUT;
        return response;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Status codes such as 404 are answers too; only 0, meaning that no code was received, is not.
    response.Answered = status != 0;
    response.Status = status;
    response.Body = std::move(transfer.body);
    if (!response.Answered) response.Error = "No answer";
    return response;
}

} // namespace platform::net
