#pragma once
// Web page fetches of the effects framework: the start of a page's text, blocking or not, and whether
// the internet can be reached. Network failures never throw: they give the empty text (and so an
// unreachable internet). Nothing in the game calls these, so the game itself makes no request.

#include <chrono>
#include <future>
#include <string>
#include <string_view>

namespace quarnis::Lumetra {

struct WebHelper {
    // Where the reachability check looks and what it looks for; a world reset puts back the defaults.
    struct Settings {
        // A public page that carries the structured-data marker of a web page near its start.
        std::string ReachabilityUri = "https://www.google.com/";
        std::string ReachabilityMarker = "schema.org/WebPage";
        int ReachabilityLength = 80;
        std::chrono::milliseconds Timeout{10000};
    };
    static Settings GetSettings();
    static void SetSettings(Settings settings);

    // GET the address: a status of 200 to 298 gives the body's first `lenght` characters (fewer when the
    // body is shorter), any other status or failure the empty text; a length of 0 or less reads nothing.
    // An address that is not an HTTP or HTTPS address is std::invalid_argument, and nothing is requested.
    static std::string GetHtmlFromUri(std::string_view resource, int lenght);
    // The same on a thread of its own; the address is checked at once. The future waits for the
    // request when it is destroyed unread (at most the time-out).
    static std::future<std::string> GetHtmlFromUriAsync(std::string_view resource, int lenght);

    // The settings' page holds the marker within its first ReachabilityLength characters.
    static bool CheckInternetReachability();
    static std::future<bool> CheckInternetReachabilityAsync();
};

} // namespace quarnis::Lumetra
