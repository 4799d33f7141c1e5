#pragma once
// The currency service: a loadable service that keeps the global wallet and the custom wallets in its
// own encrypted store. It registers only once the global wallet exists (with UseAsyncLoad, on the main
// thread in a later frame, after the worker has read the file), also as the provider of the currency
// store for the cloud backup.
//
// Loading, in order: create the store, read it, build the global wallet from CurrencyDefinitions,
// reset negative balances when asked, register, set Initialized. Derived services extend Initialize.
//
// ImportStore reads a copy of the store while keeping the live pockets: each remembered saved pocket
// takes over the imported words, new ones are appended, every live pocket then shows its imported
// balance, and the store is written at once. A plain read of the store replaces its saved pockets.

#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/CurrencyStore.h"
#include "economy/currencies/Wallet.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "persistence/savedata/ICurrencyDataStorageProvider.h"
#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class CurrencyManager : public ALoadableServiceManager<ICurrencyManager>,
                        public ICurrencyManager,
                        public ICurrencyDataStorageProvider {
public:
    std::string DataStorageSaveName = "_CRC";
    std::string GlobalWalletID = "Global";
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> CurrencyDefinitions;
    bool UseAsyncLoad = false;
    bool SetNegativeValuesToZero = false;

    ~CurrencyManager() override;

    bool Initialized() const { return _initialized; }
    void RegisterService() override {
        ALoadableServiceManager<ICurrencyManager>::RegisterService();
        ABaseServiceOf<ICurrencyManager>::RegisterService<ICurrencyDataStorageProvider>();
    }
    void UnregisterService() override {
        ALoadableServiceManager<ICurrencyManager>::UnregisterService();
        ABaseServiceOf<ICurrencyManager>::UnregisterService<ICurrencyDataStorageProvider>();
    }
    Wallet* GetGlobalWallet() override { return GlobalWallet.get(); }
    AJsonFileStorage* GetCurrencyDataStorage() override { return CurrencyDS.get(); }

    bool ContainsCustomWallet(const std::string& walletID) override;
    Wallet* GetOrCreateCustomWallet(const std::string& walletID) override;
    bool TryGetCustomWallet(const std::string& walletID, Wallet*& wallet) override;
    bool DeleteWalletEntry(const std::string& walletID, bool disposeWallet) override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<ICurrencyManager>::Fields(v);
        v("DataStorageSaveName", DataStorageSaveName);
        v("GlobalWalletID", GlobalWalletID);
        v("CurrencyDefinitions", CurrencyDefinitions);
        v("UseAsyncLoad", UseAsyncLoad);
        v("SetNegativeValuesToZero", SetNegativeValuesToZero);
    }

    // Reads a copy of the store into it, keeping the live pockets (above); false when the text does not
    // decrypt or cannot be read whole, with the saved pockets put back as they were.
    bool ImportStore(std::string_view data, bool overrideExisting, bool disableEncryption);

    std::unique_ptr<CurrencyStore> CurrencyDS;
    std::unique_ptr<Wallet> GlobalWallet;

protected:
    bool OnLoadedCalledManually() const override { return true; }
    engine::Routine ServiceLoadingRoutine() override;
    // Steps 4 to 7 of loading, on the main thread once the store has been read.
    virtual void Initialize();
    void OnDestroy() override;

private:
    CurrencySO::CustomWallet& Attach(CurrencySO::CustomWallet& entry);
    CurrencySO& Store() const;
    void RequireInitialized() const;

    bool _initialized = false;
    // Live wallets whose entries were deleted without disposing them.
    std::vector<std::shared_ptr<Wallet>> _detachedWallets;
    // Dropped when the service goes: a read that finishes later finds it empty and does nothing.
    std::shared_ptr<CurrencyManager*> _alive = std::make_shared<CurrencyManager*>(this);
};

} // namespace quarnis
