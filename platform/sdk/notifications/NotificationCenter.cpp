/*
 * Keeps one process-wide record of channels, scheduled notifications, handlers and logged calls,
 * and plays a script in place of a real notification service. The script is taken from the data
 * folder's file at the first initialisation, unless a script was already set or loaded
 * successfully from code. The first successful initialisation passes the script's received
 * notifications to the handlers registered by then. Scheduling and cancelling only edit the record
 * and its log; nothing here fires at a fire time.
 */
#include "platform/sdk/notifications/NotificationCenter.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include "base/json/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

namespace platform::sdk::notifications {

namespace {

struct State {
    // Also set when a script comes from code. While it is false, the script still holds its
    // defaults.
    bool fileRead = false;
    NotificationScript script;
    bool initialized = false;
    std::vector<AndroidNotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<std::string> calls;
    int nextHandle = 1;
    std::map<int, NotificationCenter::ReceivedHandler> handlers;
};

// Created on first use, so the registration below can run during static initialisation whatever
// the order, and never destroyed, so it stays usable during shutdown.
State& S() {
    static auto* state = new State();
    return *state;
}

// The place is a path into the JSON, so a wrong title in the third entry reads "member
// 'received[2].title' is not a string".
[[noreturn]] void Refuse(const std::string& place, const std::string& why) {
    throw std::invalid_argument("member '" + place + "' " + why);
}

ReceivedNotification ParseNotification(const nlohmann::json& json, const std::string& place) {
    if (!json.is_object()) Refuse(place, "is not an object");
    ReceivedNotification notification;
    if (const auto it = json.find("id"); it != json.end()) {
        if (!it->is_number_integer()) Refuse(place + ".id", "is not an integer");
        notification.id = it->get<int>();
    }
    // An absent member leaves the default, while a present null is refused because it is not a
    // string.
    const auto text = [&](const char* member, std::string& out) {
        const auto it = json.find(member);
        if (it == json.end()) return;
        if (!it->is_string()) Refuse(place + "." + member, "is not a string");
        out = it->get<std::string>();
    };
    text("channel", notification.channel);
    text("title", notification.title);
    text("text", notification.text);
    return notification;
}

// Parses the whole script before anything is changed, so that bad data changes nothing.
NotificationScript Parse(std::string_view json, NotificationScript script) {
    // Measured on the raw text before a tree is built. 64 levels pass and 65 are refused.
    const std::size_t depth = base::json::JsonNestingDepth(json);
    if (depth > NotificationCenter::kMaxDepth)
        throw std::invalid_argument("the JSON nests " + std::to_string(depth) + " levels deep, more than the " +
                                    std::to_string(NotificationCenter::kMaxDepth) + " allowed");
    const nlohmann::json root = nlohmann::json::parse(json);
    if (!root.is_object()) throw std::invalid_argument("the root is not an object");
    if (const auto it = root.find("initialize"); it != root.end()) {
        if (!it->is_boolean()) Refuse("initialize", "is not a boolean");
        script.initializeSucceeds = it->get<bool>();
    }
    if (const auto it = root.find("received"); it != root.end()) {
        if (!it->is_array()) Refuse("received", "is not an array");
        // A present list replaces the earlier one, so an empty array removes every entry; an
        // absent member keeps them.
        script.received.clear();
        for (std::size_t i = 0; i < it->size(); ++i)
            script.received.push_back(ParseNotification((*it)[i], "received[" + std::to_string(i) + "]"));
    }
    if (const auto it = root.find("clicked"); it != root.end()) {
        // Null clears the clicked notification, whereas leaving the member out keeps the one
        // already in the script.
        if (it->is_null())
            script.clicked.reset();
        else
            script.clicked = ParseNotification(*it, "clicked");
    }
    return script;
}

void ReadFileOnce(State& s) {
    if (s.fileRead) return;
    // Set before the attempt, so a missing or bad file is not tried again, or logged again, at
    // each initialisation.
    s.fileRead = true;
    const std::string folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return;
    const std::filesystem::path path = std::filesystem::path(folder) / NotificationCenter::kScriptFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        // A failed open sets the fail bit without the end-of-file bit, so it is reported here
        // rather than as a JSON error on empty text.
        if (!in.good() && !in.eof()) throw std::runtime_error("the file cannot be read");
        // The assignment happens only when Parse returns; if it throws, the script is untouched.
        s.script = Parse(text, s.script);
    } catch (const std::exception& e) {
        engine::Log::Error("[Notifications] " + path.string() + ": " + e.what() + "; the defaults are used");
    }
}

std::string Describe(const ScheduledNotification& entry) {
    return std::to_string(entry.id) + " on " + entry.channel + " '" + entry.notification.title + "' at " +
           entry.notification.fireTime.ToRoundTripString();
}

void Record(State& s, std::string call) {
    engine::Log::Info("[Notifications] " + call);
    s.calls.push_back(std::move(call));
}

// The reset replaces the whole state, including handlers and the file flag. Handle numbers restart
// at 1, so a handle must not be kept across a reset.
[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.notifications", [] { S() = State{}; });
    return true;
}();

} // namespace

bool NotificationCenter::Initialize() {
    State& s = S();
    ReadFileOnce(s);
    if (!s.script.initializeSucceeds) {
        Record(s, "initialize failed");
        return false;
    }
    // A failed attempt leaves the flag alone, so a later success still counts as the first and
    // delivers. It is set before the handlers run, so a handler that calls Initialize does not
    // start a second delivery.
    const bool first = !s.initialized;
    s.initialized = true;
    Record(s, "initialize");
    if (!first) return true;
    // A copy: a handler may add or remove handlers.
    const std::map<int, ReceivedHandler> handlers = s.handlers;
    // Each notification goes to all handlers, in ascending handle order, before the next one. With
    // notifications A and B and handles 1 and 2 the order is A1, A2, B1, B2. A handler removed
    // during delivery is still called from the copy.
    for (const ReceivedNotification& received : s.script.received)
        for (const auto& [handle, handler] : handlers)
            if (handler) handler(received);
    return true;
}

bool NotificationCenter::Initialized() { return S().initialized; }

void NotificationCenter::RegisterNotificationChannel(const AndroidNotificationChannel& channel) {
    State& s = S();
    const auto it = std::find_if(s.channels.begin(), s.channels.end(),
                                 [&](const AndroidNotificationChannel& c) { return c.id == channel.id; });
    if (it != s.channels.end())
        *it = channel;
    else
        s.channels.push_back(channel);
    Record(s, "channel " + channel.id + " '" + channel.name + "'");
}

void NotificationCenter::SendNotificationWithExplicitID(const AndroidNotification& notification,
                                                        const std::string& channel, int id) {
    State& s = S();
    ScheduledNotification entry{id, channel, notification};
    // The id alone is the key, whatever the channel: sending 3 on one channel and then 3 on
    // another leaves one entry, at its original position, on the second.
    const auto it = std::find_if(s.scheduled.begin(), s.scheduled.end(),
                                 [&](const ScheduledNotification& n) { return n.id == id; });
    // Must come before the moves below, which empty the entry's strings.
    Record(s, "schedule " + Describe(entry));
    if (it != s.scheduled.end())
        *it = std::move(entry);
    else
        s.scheduled.push_back(std::move(entry));
}

void NotificationCenter::CancelNotification(int id) {
    State& s = S();
    const auto it = std::find_if(s.scheduled.begin(), s.scheduled.end(),
                                 [&](const ScheduledNotification& n) { return n.id == id; });
    if (it == s.scheduled.end()) {
        Record(s, "cancel " + std::to_string(id) + " (none scheduled)");
        return;
    }
    // Logged before the erase, which invalidates the iterator.
    Record(s, "cancel " + Describe(*it));
    s.scheduled.erase(it);
}

void NotificationCenter::CancelAllNotifications() {
    State& s = S();
    Record(s, "cancel all");
    s.scheduled.clear();
}

// A handler added after the first successful initialisation gets no replay of the script's
// notifications.
int NotificationCenter::AddReceivedHandler(ReceivedHandler handler) {
    State& s = S();
    const int handle = s.nextHandle++;
    s.handlers[handle] = std::move(handler);
    return handle;
}

void NotificationCenter::RemoveReceivedHandler(int handle) { S().handlers.erase(handle); }

// Reading does not consume the notification, so repeated calls give the same answer.
std::optional<ReceivedNotification> NotificationCenter::LastRespondedNotification() {
    const State& s = S();
    if (!s.initialized) return std::nullopt;
    return s.script.clicked;
}

void NotificationCenter::SetScript(const NotificationScript& script) {
    State& s = S();
    // Keeps the next initialisation from replacing this script with the file's.
    s.fileRead = true;
    s.script = script;
}

bool NotificationCenter::LoadScript(std::string_view json, std::string_view sourceName) {
    State& s = S();
    try {
        // The text is layered on the current script: {"initialize": false} changes that flag and
        // keeps the received and clicked notifications.
        s.script = Parse(json, s.script);
        // Reached only after a successful parse, so rejected text does not stop the data folder's
        // file from being read later.
        s.fileRead = true;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("[Notifications] " + std::string(sourceName) + ": " + e.what());
        return false;
    }
}

std::vector<AndroidNotificationChannel> NotificationCenter::Channels() { return S().channels; }
std::vector<ScheduledNotification> NotificationCenter::Scheduled() { return S().scheduled; }
std::vector<std::string> NotificationCenter::Calls() { return S().calls; }
void NotificationCenter::ClearCalls() { S().calls.clear(); }

} // namespace platform::sdk::notifications
