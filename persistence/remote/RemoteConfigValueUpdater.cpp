/*
 * Forwards a binding's look-up to the fetcher; the callback may run before the call returns.
 */
#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "persistence/remote/RemoteConfigFetcher.h"

namespace quarnis {

void RemoteConfigValueUpdater::GetValue(const std::string& id, const ValueCallback& callback) const {
    RemoteConfigFetcher::GetValue(id, callback);
}

} // namespace quarnis
