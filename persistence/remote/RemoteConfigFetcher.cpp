/*
 * Drives one fetch at a time through a file-wide state and a single promise. Fetch asks the SDK to
 * download and then to activate; Finish records the outcome, rebuilds the global table and only
 * then runs the waiting callbacks. Readers either take values from that table or queue on the
 * promise until the finish.
 */
#include "persistence/remote/RemoteConfigFetcher.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/sdk/appservices/AppServices.h"

#include <exception>
#include <memory>

namespace quarnis {

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::TaskStatus;

namespace {

FetchState s_state = FetchState::Initial;

const bool s_statics = [] {
    // Registers a function that puts the state back to Initial.
    engine::Statics::Register("quarnis.RemoteConfigFetcher", [] { s_state = FetchState::Initial; });
    return true;
}();

} // namespace

CallbackPromise& RemoteConfigFetcher::FetchFinished() {
    (void)s_statics;
    // Created on first use and not deleted, so the reference stays valid; the registered function
    // empties it instead of replacing it.
    static auto* promise = [] {
        auto* made = new CallbackPromise();
        engine::Statics::Register("quarnis.RemoteConfigFetcher.promise", [made] { made->Clear(); });
        return made;
    }();
    return *promise;
}

FetchState RemoteConfigFetcher::CurrentState() { return s_state; }

bool RemoteConfigFetcher::IsFetchFinished() {
    return s_state == FetchState::Successful || s_state == FetchState::Failed;
}

void RemoteConfigFetcher::Fetch(std::optional<base::runtime::TimeSpan> cacheExpiration) {
    // Set before the request, so during a repeated fetch IsFetchFinished is false again and
    // GetValue queues.
    s_state = FetchState::Fetching;
    AppServices::FetchAsync(cacheExpiration, [](TaskStatus fetched) {
        if (fetched != TaskStatus::RanToCompletion) {
            Finish(false);
            return;
        }
        // Downloaded values count only once activated; a failure in either step ends as Failed.
        AppServices::ActivateAsync([](TaskStatus activated) { Finish(activated == TaskStatus::RanToCompletion); });
    });
}

void RemoteConfigFetcher::FinishWithoutFetch() { Finish(false); }

void RemoteConfigFetcher::Finish(bool success) {
    // Must come before GetAllValues, which returns nothing unless the state is Successful.
    s_state = success ? FetchState::Successful : FetchState::Failed;
    std::shared_ptr<RemoteConfigGlobalData> table;
    if (GlobalData::TryGet(table) && table) {
        try {
            const std::optional<RemoteDictionary> values = GetAllValues();
            // A null pointer makes the table use its authored defaults. The dictionary lives only
            // for this block, so Init has to copy what it keeps.
            table->Init(values ? &*values : nullptr);
        } catch (const std::exception& e) {
            // An exception from the rebuild or from a notified asset is logged and goes no
            // further, so the waiting callbacks still run.
            engine::Log::Exception(e);
        }
    }
    FetchFinished().DispatchCallbacks();
}

bool RemoteConfigFetcher::GetValue(const std::string& id, const ValueCallback& callback) {
    if (IsFetchFinished()) {
        callback(GetValueImmediately(id));
        return true;
    }
    // Id and callback are captured by copy because they outlive this call; the value is looked up
    // when the callback runs, after the rebuild.
    FetchFinished().OnFulfilled(
        CallbackPromise::Action::FromLambda([id, callback] { callback(GetValueImmediately(id)); }),
        CallbackPriority::StandardPriority);
    return false;
}

RemoteDataValue RemoteConfigFetcher::GetValueImmediately(const std::string& id) {
    std::shared_ptr<RemoteConfigGlobalData> table;
    RemoteDataValue value;
    if (GlobalData::TryGet(table) && table && table->TryGetValue(id, value)) return value;
    return RemoteDataValue();
}

void RemoteConfigFetcher::DoWhenFetchFinished(const CallbackPromise::Action& callback) {
    // Unlike GetValue, this does not look at the state and hands the callback straight to the
    // promise.
    FetchFinished().OnFulfilled(callback, CallbackPriority::StandardPriority);
}

std::optional<RemoteDictionary> RemoteConfigFetcher::GetAllValues() {
    if (s_state != FetchState::Successful) return std::nullopt;
    const std::vector<std::string> keys = AppServices::Keys();
    if (keys.empty()) return std::nullopt;
    RemoteDictionary values;
    for (const std::string& key : keys) {
        std::string text = AppServices::GetValue(key).StringValue;
        // If every text is empty the result is an empty dictionary, which the table treats like a
        // missing one.
        if (!text.empty()) values.emplace_back(key, std::move(text));
    }
    return values;
}

} // namespace quarnis
