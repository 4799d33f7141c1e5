#pragma once
// The stand-in for the phone's app-services SDK: the dependency check and the remote configuration.
// Deterministic and scripted: tests (or the file "appservices.json" in the data folder, read at the
// first call after a world reset) say how the check answers, how a fetch and an activation end and
// which values the server holds.
//
// The dependency check answers on a thread of its own. A fetch and an activation continue on the main
// thread in a later frame (the bridge's UI thread, posted when they are asked). Fetched values become
// the active ones, which Keys and GetValue read, when an activation succeeds.
//
// The script file, every member optional:
//   {"dependencies": "Available", "check": "RanToCompletion", "checkThrows": false,
//    "fetch": "RanToCompletion", "activate": "RanToCompletion", "values": {"key": "text"}}
// A file that cannot be read or holds bad data is logged once with its path and the place, and the
// default script stays: dependencies available, every task completing, no values.

#include "platform/sdk/appservices/DependencyStatus.h"
#include "platform/sdk/appservices/TaskStatus.h"

#include "base/runtime/TimeSpan.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdk::appservices {

struct ConfigValue {
    std::string StringValue;
};

class AppServices {
public:
    static constexpr const char* kScriptFileName = "appservices.json";
    // The deepest nesting a script may have, as for the saves; deeper scripts are refused whole.
    static constexpr std::size_t kMaxDepth = 64;
    // The maximum age of cached values when a fetch names none: twelve hours.
    static base::runtime::TimeSpan DefaultCacheExpiration() { return base::runtime::TimeSpan::FromHours(12); }

    using CheckCallback = std::function<void(TaskStatus, DependencyStatus)>;
    using TaskCallback = std::function<void(TaskStatus)>;

    // ---- The SDK's calls ----
    // Throws std::runtime_error at once when the script says so; otherwise answers on another thread.
    static void CheckAndFixDependenciesAsync(CheckCallback callback);
    // No maximum age: the SDK's default.
    static void FetchAsync(std::optional<base::runtime::TimeSpan> maxCacheAge, TaskCallback continuation);
    static void ActivateAsync(TaskCallback continuation);
    // The active keys, in key order.
    static std::vector<std::string> Keys();
    // The active value of a key; an empty text when the key is unknown.
    static ConfigValue GetValue(std::string_view key);

    // ---- Scripting (tests) ----
    static void SetDependencyAnswer(TaskStatus check, DependencyStatus status);
    static void SetCheckThrows(bool throws);
    static void SetFetchOutcome(TaskStatus outcome);
    static void SetActivateOutcome(TaskStatus outcome);
    static void SetServerValues(std::map<std::string, std::string> values);
    // Reads a script; false (and one error logged naming the source and the place) for bad data,
    // leaving the script as it was.
    static bool LoadScript(std::string_view json, std::string_view sourceName);
    // Blocks until the answering thread of the last dependency check has called back.
    static void WaitForDependencyCheck();
    // The maximum ages the fetches asked for, in order (none: the SDK's default).
    static std::vector<std::optional<base::runtime::TimeSpan>> FetchRequests();
};

} // namespace platform::sdk::appservices
