/*
 * Fetches the start of a web page as text and judges reachability by looking for a marker in a
 * configured page. Each public call copies the shared settings under a lock and then works on the
 * copy, so no lock is held during a request. The asynchronous forms run the same helpers on
 * another thread.
 */
#include "visuals/core/WebHelper.h"

#include "visuals/core/UnicodeCategories.h"

#include "platform/net/HttpClient.h"

#include "engine/core/Statics.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace quarnis::Lumetra {
namespace {

// Created on first use, so the lock and the settings are ready even when called during static
// initialisation.
std::mutex& SettingsLock() {
    static std::mutex mutex;
    return mutex;
}

WebHelper::Settings& TheSettings() {
    static WebHelper::Settings settings;
    return settings;
}

// Registers a reset that puts the default settings back, under the same lock as other access.
const bool s_statics = [] {
    engine::Statics::Register("quarnis.Lumetra.WebHelper", [] {
        std::lock_guard lock(SettingsLock());
        TheSettings() = WebHelper::Settings{};
    });
    return true;
}();

WebHelper::Settings Snapshot() {
    std::lock_guard lock(SettingsLock());
    return TheSettings();
}

// The first `count` code points of the text (all of it when shorter).
std::string FirstCharacters(std::string text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        std::size_t length = 0;
        UnicodeCategories::DecodeAt(text, i, length);
        i += length;
    }
    // Only ever shortens, and `i` stands on a code point boundary, so no character is split.
    text.resize(i);
    return text;
}

std::string Fetch(const std::string& resource, int lenght, std::chrono::milliseconds timeout) {
    // Nothing is requested for a length of zero or less, which also keeps the conversion to an
    // unsigned size from wrapping.
    if (lenght <= 0) return {};
    platform::net::HttpRequest request;
    request.Url = resource;
    request.Timeout = timeout;
    // A character takes at most four bytes (an int's worth of them fits a size); the rest of the body is
    // never read.
    const auto characters = static_cast<std::size_t>(lenght);
    static_assert(sizeof(std::size_t) > sizeof(int));
    // For 10 characters up to 40 bytes are read; if they are all ASCII, the cut below still leaves
    // 10.
    request.MaxBodyBytes = characters * 4;
    platform::net::HttpResponse response = platform::net::HttpClient::Get(request);
    if (!response.Answered || response.Status < 200 || response.Status >= 299) return {};
    return FirstCharacters(std::move(response.Body), characters);
}

void CheckAddress(std::string_view resource) {
    if (!platform::net::HttpClient::IsHttpAddress(resource))
        throw std::invalid_argument("GetHtmlFromUri: '" + std::string(resource) + "' is not an HTTP or HTTPS address");
}

bool Reachable(const WebHelper::Settings& settings) {
    const std::string text = Fetch(settings.ReachabilityUri, settings.ReachabilityLength, settings.Timeout);
    // An empty marker would be found in any text, so it is refused explicitly.
    return !text.empty() && !settings.ReachabilityMarker.empty() &&
           text.find(settings.ReachabilityMarker) != std::string::npos;
}

} // namespace

WebHelper::Settings WebHelper::GetSettings() { return Snapshot(); }

void WebHelper::SetSettings(Settings settings) {
    (void)s_statics;
    std::lock_guard lock(SettingsLock());
    TheSettings() = std::move(settings);
}

std::string WebHelper::GetHtmlFromUri(std::string_view resource, int lenght) {
    CheckAddress(resource);
    return Fetch(std::string(resource), lenght, Snapshot().Timeout);
}

std::future<std::string> WebHelper::GetHtmlFromUriAsync(std::string_view resource, int lenght) {
    // Checked before the thread starts, so a bad address throws at the caller and not from the
    // future.
    CheckAddress(resource);
    // The address is copied because the view may not outlive the call, and the timeout is the one
    // set at this moment. The future's destructor waits for the request, so dropping the result
    // makes the call block.
    return std::async(std::launch::async, &Fetch, std::string(resource), lenght, Snapshot().Timeout);
}

bool WebHelper::CheckInternetReachability() {
    const Settings settings = Snapshot();
    // An unusable configured address means "not reachable" here, where GetHtmlFromUri would throw.
    if (!platform::net::HttpClient::IsHttpAddress(settings.ReachabilityUri)) return false;
    return Reachable(settings);
}

std::future<bool> WebHelper::CheckInternetReachabilityAsync() {
    const Settings settings = Snapshot();
    if (!platform::net::HttpClient::IsHttpAddress(settings.ReachabilityUri)) {
        // Gives a future that is already answered, without starting a thread.
        std::promise<bool> answered;
        answered.set_value(false);
        return answered.get_future();
    }
    // std::async stores its own copy of the settings, so the reference Reachable takes stays valid
    // after this method returns.
    return std::async(std::launch::async, &Reachable, settings);
}

} // namespace quarnis::Lumetra
