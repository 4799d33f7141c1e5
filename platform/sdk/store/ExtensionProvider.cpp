#include "platform/sdk/store/ExtensionProvider.h"

#include "platform/sdk/store/Store.h"

#include <utility>

namespace platform::sdk::store {

// The stand-in has nothing to restore: the completion says the restore succeeded, at the next tick.
void AppleExtensions::RestoreTransactions(RestoreCallback callback) {
    Store::Record("restore apple");
    if (callback) Store::Later([callback = std::move(callback)] { callback(true); });
}

void GooglePlayStoreExtensions::RestoreTransactions(RestoreCallback callback) {
    Store::Record("restore googleplay");
    if (callback) Store::Later([callback = std::move(callback)] { callback(true); });
}

void WindowsStoreExtensions::RestoreTransactions() { Store::Record("restore windows"); }

} // namespace platform::sdk::store
