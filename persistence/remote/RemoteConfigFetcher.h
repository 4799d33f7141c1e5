#pragma once
// The remote configuration's fetch: Initial, then Fetching, then Successful or Failed. When it
// finishes the remote table is rebuilt (server values, or the authored defaults), the listed assets
// re-resolve their bindings and the callbacks queued on the fetch-finished promise run. Main thread
// only; the SDK's completions continue there.

#include "persistence/remote/RemoteDataValue.h"

#include "core/services/CallbackPromise.h"

#include "base/runtime/TimeSpan.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

enum class FetchState { Initial = 0, Fetching = 1, Successful = 2, Failed = 3 };

using RemoteDictionary = std::vector<std::pair<std::string, std::string>>;

class RemoteConfigFetcher {
public:
    using ValueCallback = std::function<void(const RemoteDataValue&)>;

    static FetchState CurrentState();
    static bool IsFetchFinished();

    // No maximum age: the SDK's default.
    static void Fetch(std::optional<base::runtime::TimeSpan> cacheExpiration = std::nullopt);
    // Finishes as Failed without asking the SDK (used when the SDK is not available), so that nothing
    // waits for a fetch that never comes.
    static void FinishWithoutFetch();

    // Finished: calls back at once and returns true. Otherwise queues the call for the finish and
    // returns false.
    static bool GetValue(const std::string& id, const ValueCallback& callback);
    // The table's value when it has text; otherwise a value without text.
    static RemoteDataValue GetValueImmediately(const std::string& id);
    static void DoWhenFetchFinished(const CallbackPromise::Action& callback);
    // Only when Successful and the SDK holds a key: every key whose text is not empty, in key order.
    static std::optional<RemoteDictionary> GetAllValues();

private:
    static void Finish(bool success);
    static CallbackPromise& FetchFinished();
};

} // namespace quarnis
