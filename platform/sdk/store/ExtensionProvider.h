#pragma once
// The store-specific extensions: the restores of the Apple, Google Play and Windows stores (the first
// two with a completion) and the Apple store's deferred-purchase listener.

#include "platform/sdk/store/Product.h"

#include <functional>
#include <utility>

namespace platform::sdk::store {

class AppleExtensions {
public:
    using RestoreCallback = std::function<void(bool success)>;
    using DeferredListener = std::function<void(Product*)>;

    void RestoreTransactions(RestoreCallback callback);
    void RegisterPurchaseDeferredListener(DeferredListener listener) { _deferred = std::move(listener); }
    const DeferredListener& PurchaseDeferredListener() const { return _deferred; }

private:
    DeferredListener _deferred;
};

class GooglePlayStoreExtensions {
public:
    using RestoreCallback = std::function<void(bool success)>;
    void RestoreTransactions(RestoreCallback callback);
};

class WindowsStoreExtensions {
public:
    void RestoreTransactions();
};

class ExtensionProvider {
public:
    AppleExtensions& Apple() { return _apple; }
    GooglePlayStoreExtensions& GooglePlay() { return _googlePlay; }
    WindowsStoreExtensions& Windows() { return _windows; }

private:
    AppleExtensions _apple;
    GooglePlayStoreExtensions _googlePlay;
    WindowsStoreExtensions _windows;
};

} // namespace platform::sdk::store
