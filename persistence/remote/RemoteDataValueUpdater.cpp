/*
 * Fetches a remote value by id, picks out the child at the key path, and hands the resolver either
 * that child with Success or an empty value with Fail.
 */
#include "persistence/remote/RemoteDataValueUpdater.h"

#include "engine/core/Log.h"

namespace quarnis {

void RemoteDataValueUpdater::UpdateValue(const RemoteUpdateResolveDelegate<RemoteDataValue>& resolve,
                                         bool logWarnings) const {
    if (RemoteId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        resolve(RemoteDataValue(), RemoteUpdateResolveResult::Fail);
        return;
    }
    // Copies: the answer may come after the fetch, when the binding's asset may be gone.
    GetValue(RemoteId, [id = RemoteId, keys = RemoteKeyTree, resolve, logWarnings](const RemoteDataValue& value) {
        RemoteDataValue child;
        // A child that is found but has empty text also counts as a failure, so Success always
        // comes with text.
        if (value.HasValue() && value.TryGetChildValue(keys, child, logWarnings) && child.HasValue()) {
            resolve(child, RemoteUpdateResolveResult::Success);
            return;
        }
        if (logWarnings) engine::Log::Warning("[RemoteDataValueUpdater] No remote value for '" + id + "'");
        resolve(RemoteDataValue(), RemoteUpdateResolveResult::Fail);
    });
}

} // namespace quarnis
