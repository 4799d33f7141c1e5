#pragma once
// What the store is initialised with: the standard purchasing module (with its fake store's interface
// mode), the products added to the builder, and the Google Play configuration's listener for the store
// service being disconnected at initialisation.

#include "platform/sdk/store/StoreTypes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdk::store {

class StandardPurchasingModule {
public:
    static StandardPurchasingModule& Instance();

    FakeStoreUIMode UseFakeStoreUIMode() const { return _uiMode; }
    void SetUseFakeStoreUIMode(FakeStoreUIMode mode) { _uiMode = mode; }

private:
    FakeStoreUIMode _uiMode = FakeStoreUIMode::Default;
};

class GooglePlayConfiguration {
public:
    using Listener = std::function<void()>;

    void SetServiceDisconnectAtInitializeListener(Listener listener) { _disconnected = std::move(listener); }
    const Listener& ServiceDisconnectAtInitializeListener() const { return _disconnected; }

private:
    Listener _disconnected;
};

class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance(StandardPurchasingModule& module) { return ConfigurationBuilder(module); }

    StandardPurchasingModule& Module() const { return *_module; }
    GooglePlayConfiguration& GooglePlay() { return _googlePlay; }
    const GooglePlayConfiguration& GooglePlay() const { return _googlePlay; }
    const std::vector<ProductDefinition>& Products() const { return _products; }

    // A second product with an id already added replaces nothing: the first stays.
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::vector<StoreSpecificID> storeIDs = {},
                                     std::vector<PayoutDefinition> payouts = {});

private:
    explicit ConfigurationBuilder(StandardPurchasingModule& module) : _module(&module) {}

    StandardPurchasingModule* _module;
    GooglePlayConfiguration _googlePlay;
    std::vector<ProductDefinition> _products;
};

} // namespace platform::sdk::store
