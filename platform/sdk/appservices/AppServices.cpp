#include "platform/sdk/appservices/AppServices.h"

#include "platform/sdk/android/Bridge.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include "base/json/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace platform::sdk::appservices {
namespace {

using base::runtime::TimeSpan;

struct Script {
    TaskStatus check = TaskStatus::RanToCompletion;
    DependencyStatus dependencies = DependencyStatus::Available;
    bool checkThrows = false;
    TaskStatus fetch = TaskStatus::RanToCompletion;
    TaskStatus activate = TaskStatus::RanToCompletion;
    std::map<std::string, std::string> server;
};

struct State {
    std::mutex mutex;
    bool fileRead = false;
    Script script;
    std::map<std::string, std::string> fetched;
    bool hasFetched = false;
    std::map<std::string, std::string> active;
    std::vector<std::optional<TimeSpan>> fetchRequests;
    std::thread checker;
};

State& S() {
    static auto* state = new State();
    return *state;
}

constexpr std::array<std::pair<const char*, TaskStatus>, 3> kTaskNames{{
    {"RanToCompletion", TaskStatus::RanToCompletion},
    {"Canceled", TaskStatus::Canceled},
    {"Faulted", TaskStatus::Faulted},
}};
constexpr std::array<std::pair<const char*, DependencyStatus>, 8> kDependencyNames{{
    {"Available", DependencyStatus::Available},
    {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
    {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
    {"UnavailableMissing", DependencyStatus::UnavailableMissing},
    {"UnavailablePermission", DependencyStatus::UnavailablePermission},
    {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
    {"UnavailableUpdaterequired", DependencyStatus::UnavailableUpdaterequired},
    {"UnavailableOther", DependencyStatus::UnavailableOther},
}};

template <class E, std::size_t N>
E ReadName(const nlohmann::json& root, const char* member, const std::array<std::pair<const char*, E>, N>& names,
           E current) {
    const auto it = root.find(member);
    if (it == root.end()) return current;
    if (it->is_string()) {
        for (const auto& [name, value] : names)
            if (*it == name) return value;
    }
    throw std::invalid_argument(std::string("member '") + member + "' holds " + it->dump() + ", not a known name");
}

// Parses the whole script before anything is changed, so that bad data changes nothing.
Script Parse(std::string_view json, Script script) {
    // Messages dump members, recursively: deeper text is refused before it is parsed.
    const std::size_t depth = base::json::JsonNestingDepth(json);
    if (depth > AppServices::kMaxDepth) {
        throw std::invalid_argument("the JSON nests " + std::to_string(depth) + " levels deep, more than the " +
                                    std::to_string(AppServices::kMaxDepth) + " allowed");
    }
    const nlohmann::json root = nlohmann::json::parse(json);
    if (!root.is_object()) throw std::invalid_argument("the root is not an object");
    script.check = ReadName(root, "check", kTaskNames, script.check);
    script.dependencies = ReadName(root, "dependencies", kDependencyNames, script.dependencies);
    script.fetch = ReadName(root, "fetch", kTaskNames, script.fetch);
    script.activate = ReadName(root, "activate", kTaskNames, script.activate);
    if (const auto it = root.find("checkThrows"); it != root.end()) {
        if (!it->is_boolean()) throw std::invalid_argument("member 'checkThrows' is not a boolean");
        script.checkThrows = it->get<bool>();
    }
    if (const auto it = root.find("values"); it != root.end()) {
        if (!it->is_object()) throw std::invalid_argument("member 'values' is not an object");
        script.server.clear();
        for (const auto& [key, value] : it->items()) {
            if (!value.is_string()) throw std::invalid_argument("member 'values." + key + "' is not a string");
            script.server[key] = value.get<std::string>();
        }
    }
    return script;
}

// Call with the lock held: the data folder's script, once after every reset.
void ReadFileOnce(State& s) {
    if (s.fileRead) return;
    s.fileRead = true;
    const std::string folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return;
    const std::filesystem::path path = std::filesystem::path(folder) / AppServices::kScriptFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        s.script = Parse(text, s.script);
    } catch (const std::exception& e) {
        // The game plays on with the defaults.
        engine::Log::Warning("[AppServices] " + path.string() + ": " + e.what() + "; the defaults are used");
    }
}

State& Scripted(std::unique_lock<std::mutex>& lock) {
    State& s = S();
    lock = std::unique_lock(s.mutex);
    ReadFileOnce(s);
    return s;
}

void JoinChecker(State& s) {
    std::thread previous;
    {
        const std::lock_guard lock(s.mutex);
        previous.swap(s.checker);
    }
    if (previous.joinable()) previous.join();
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.appservices", [] {
        State& s = S();
        JoinChecker(s);
        const std::lock_guard lock(s.mutex);
        s.fileRead = false;
        s.script = Script{};
        s.fetched.clear();
        s.hasFetched = false;
        s.active.clear();
        s.fetchRequests.clear();
    });
    return true;
}();

} // namespace

void AppServices::CheckAndFixDependenciesAsync(CheckCallback callback) {
    State& s = S();
    JoinChecker(s);
    std::unique_lock<std::mutex> lock;
    Scripted(lock);
    if (s.script.checkThrows) throw std::runtime_error("[AppServices] the dependency check could not start");
    const TaskStatus check = s.script.check;
    const DependencyStatus status = s.script.dependencies;
    s.checker = std::thread([callback = std::move(callback), check, status] {
        if (callback) callback(check, status);
    });
}

void AppServices::FetchAsync(std::optional<TimeSpan> maxCacheAge, TaskCallback continuation) {
    std::unique_lock<std::mutex> lock;
    State& s = Scripted(lock);
    s.fetchRequests.push_back(maxCacheAge);
    const TaskStatus outcome = s.script.fetch;
    if (outcome == TaskStatus::RanToCompletion) {
        s.fetched = s.script.server;
        s.hasFetched = true;
    }
    lock.unlock();
    android::Bridge::PostToUiThread([outcome, continuation = std::move(continuation)] {
        if (continuation) continuation(outcome);
    });
}

void AppServices::ActivateAsync(TaskCallback continuation) {
    std::unique_lock<std::mutex> lock;
    State& s = Scripted(lock);
    const TaskStatus outcome = s.script.activate;
    if (outcome == TaskStatus::RanToCompletion && s.hasFetched) {
        s.active = std::move(s.fetched);
        s.fetched.clear();
        s.hasFetched = false;
    }
    lock.unlock();
    android::Bridge::PostToUiThread([outcome, continuation = std::move(continuation)] {
        if (continuation) continuation(outcome);
    });
}

std::vector<std::string> AppServices::Keys() {
    std::unique_lock<std::mutex> lock;
    State& s = Scripted(lock);
    std::vector<std::string> keys;
    keys.reserve(s.active.size());
    for (const auto& entry : s.active) keys.push_back(entry.first);
    return keys;
}

ConfigValue AppServices::GetValue(std::string_view key) {
    std::unique_lock<std::mutex> lock;
    State& s = Scripted(lock);
    const auto it = s.active.find(std::string(key));
    return ConfigValue{it == s.active.end() ? std::string() : it->second};
}

void AppServices::SetDependencyAnswer(TaskStatus check, DependencyStatus status) {
    std::unique_lock<std::mutex> lock;
    State& s = Scripted(lock);
    s.script.check = check;
    s.script.dependencies = status;
}

void AppServices::SetCheckThrows(bool throws) {
    std::unique_lock<std::mutex> lock;
    Scripted(lock).script.checkThrows = throws;
}

void AppServices::SetFetchOutcome(TaskStatus outcome) {
    std::unique_lock<std::mutex> lock;
    Scripted(lock).script.fetch = outcome;
}

void AppServices::SetActivateOutcome(TaskStatus outcome) {
    std::unique_lock<std::mutex> lock;
    Scripted(lock).script.activate = outcome;
}

void AppServices::SetServerValues(std::map<std::string, std::string> values) {
    std::unique_lock<std::mutex> lock;
    Scripted(lock).script.server = std::move(values);
}

bool AppServices::LoadScript(std::string_view json, std::string_view sourceName) {
    std::unique_lock<std::mutex> lock;
    State& s = Scripted(lock);
    try {
        s.script = Parse(json, s.script);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("[AppServices] " + std::string(sourceName) + ": " + e.what());
        return false;
    }
}

void AppServices::WaitForDependencyCheck() { JoinChecker(S()); }

std::vector<std::optional<TimeSpan>> AppServices::FetchRequests() {
    std::unique_lock<std::mutex> lock;
    return Scripted(lock).fetchRequests;
}

} // namespace platform::sdk::appservices
