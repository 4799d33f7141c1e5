#include "economy/currencies/CurrencyManager.h"

#include "economy/currencies/ACurrencyPocketSO.h"
#include "economy/currencies/BaseWalletData.h"
#include "economy/currencies/IWalletData.h"

#include "economy/records/ACurrencyPocket.h"

#include "persistence/storage/DirtyFlag.h"

#include "persistence/storage/RestrictedTypeBinder.h"
#include "persistence/storage/SharedJsonSerializer.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/services/AGame.h"

#include "base/json/JsonSerializer.h"
#include "base/json/JsonSerializerSettings.h"
#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quarnis {

namespace {

// The store's own fixed word: part of the stored format (the file cannot be read without it), never
// logged.
constexpr const char* kStoreWord = "vkeq";

// The shared serializer whose binder builds nothing but saved pockets: an element naming any other type
// is dropped from its list, and the rest of the store reads on.
std::shared_ptr<base::json::JsonSerializer> StoreSerializer() {
    const std::lock_guard lock(SharedJsonSerializer::Lock());
    base::json::JsonSerializerSettings settings = SharedJsonSerializer::Serializer().Settings();
    settings.Binder = std::make_shared<RestrictedTypeBinder>(settings.Binder, TypeAllowList::Of<ACurrencyPocketSO>());
    return std::make_shared<base::json::JsonSerializer>(std::move(settings));
}

} // namespace

ENGINE_REGISTER_TYPE(CurrencyManager, "Vanto.Currencies.CurrencyManager", "Vanto", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

CurrencyManager::~CurrencyManager() { _alive.reset(); }

void CurrencyManager::OnDestroy() {
    _alive.reset();
    ALoadableServiceManager<ICurrencyManager>::OnDestroy();
}

engine::Routine CurrencyManager::ServiceLoadingRoutine() {
    CurrencyDS =
        std::make_unique<CurrencyStore>(DataStorageSaveName, kStoreWord, StoreSerializer(), false, true, "dat");
    CurrencyDS->KeepEmptyFile();
    if (!UseAsyncLoad) {
        CurrencyDS->Load(true);
        Initialize();
        co_return;
    }
    // The callback runs on the store's worker: it only hands the rest to the main thread, which goes on
    // only while this service still exists.
    std::weak_ptr<CurrencyManager*> alive = _alive;
    auto onRead = ISavableObject::Callback::FromLambda([alive](ISavableObject*) {
        AGame::CallOnMainThread(AGame::Callback::FromLambda([alive] {
            if (std::shared_ptr<CurrencyManager*> self = alive.lock()) (*self)->Initialize();
        }));
    });
    CurrencyDS->LoadAsync(onRead);
    co_return;
}

void CurrencyManager::Initialize() {
    // Every read from outside, the save data's restore of the store's records included, keeps the live
    // pockets on the imported balances: a restore that swapped the save object would leave the wallet
    // reading a destroyed one.
    CurrencyDS->SetImportHook(CurrencyStore::ImportHook::Bind(this, &CurrencyManager::ImportStore));
    CurrencySO& store = Store();
    GlobalWallet = std::make_unique<Wallet>(GlobalWalletID, store.GlobalWalletData, &store, CurrencyDefinitions);
    if (SetNegativeValuesToZero) GlobalWallet->SetResetNegativeValuesToZero(true);
    OnLoaded();
    _initialized = true;
}

bool CurrencyManager::ImportStore(std::string_view data, bool overrideExisting, bool disableEncryption) {
    if (!CurrencyDS) return false;
    // The store's save object is read in place, never replaced: the wallets and their pockets hold it.
    CurrencySO& store = Store();
    std::shared_ptr<BaseWalletData> walletData = store.GlobalWalletData;
    if (!walletData) walletData = std::make_shared<BaseWalletData>();
    const bool hadList = walletData->CurrencyPocketSOs() != nullptr;
    IWalletData::PocketSOs remembered = hadList ? *walletData->CurrencyPocketSOs() : IWalletData::PocketSOs{};
    std::optional<std::vector<CurrencySO::CustomWallet>> customWallets = store.CustomWallets;
    if (!overrideExisting) {
        // What a fresh save object would start from.
        walletData->SetCurrencyPocketSOs(std::nullopt);
        store.CustomWallets.reset();
    }
    if (!CurrencyDS->ReadExternalData(data, true, disableEncryption)) {
        walletData->SetCurrencyPocketSOs(hadList ? std::optional(std::move(remembered)) : std::nullopt);
        store.GlobalWalletData = walletData;
        store.CustomWallets = std::move(customWallets);
        return false;
    }
    const std::shared_ptr<BaseWalletData> imported = store.GlobalWalletData;
    if (imported && imported->CurrencyPocketSOs())
        BaseWalletData::OverrideCurrencyPockets(remembered, *imported->CurrencyPocketSOs());
    // The live wallet keeps its data object, so pockets made later still land in the store.
    walletData->SetCurrencyPocketSOs(std::move(remembered));
    store.GlobalWalletData = walletData;
    if (GlobalWallet)
        for (const std::shared_ptr<ACurrencyPocket>& pocket : GlobalWallet->CurrencyPockets()) pocket->ReadSavedValue();
    store.SetDirty(DirtyFlag::Immediate);
    return true;
}

CurrencySO& CurrencyManager::Store() const {
    if (!CurrencyDS) throw std::logic_error("Called when CurrencyManager is not yet initialized");
    return *CurrencyDS->Data();
}

void CurrencyManager::RequireInitialized() const {
    if (!_initialized) throw std::logic_error("Called when CurrencyManager is not yet initialized");
}

CurrencySO::CustomWallet& CurrencyManager::Attach(CurrencySO::CustomWallet& entry) {
    if (!entry.Wallet) {
        if (!entry.WalletData) entry.WalletData = std::make_shared<BaseWalletData>();
        entry.Wallet = std::make_shared<Wallet>(entry.WalletID, entry.WalletData, &Store(), true);
    }
    return entry;
}

bool CurrencyManager::ContainsCustomWallet(const std::string& walletID) {
    RequireInitialized();
    const CurrencySO& store = Store();
    if (!store.CustomWallets) return false;
    for (const CurrencySO::CustomWallet& entry : *store.CustomWallets)
        if (entry.WalletID == walletID) return true;
    return false;
}

Wallet* CurrencyManager::GetOrCreateCustomWallet(const std::string& walletID) {
    Wallet* wallet = nullptr;
    if (TryGetCustomWallet(walletID, wallet)) return wallet;
    CurrencySO& store = Store();
    if (!store.CustomWallets) store.CustomWallets.emplace();
    CurrencySO::CustomWallet entry(walletID);
    entry.WalletData = std::make_shared<BaseWalletData>();
    store.CustomWallets->push_back(std::move(entry));
    return Attach(store.CustomWallets->back()).Wallet.get();
}

bool CurrencyManager::TryGetCustomWallet(const std::string& walletID, Wallet*& wallet) {
    RequireInitialized();
    wallet = nullptr;
    CurrencySO& store = Store();
    if (!store.CustomWallets) return false;
    for (CurrencySO::CustomWallet& entry : *store.CustomWallets) {
        if (entry.WalletID == walletID) {
            wallet = Attach(entry).Wallet.get();
            return true;
        }
    }
    return false;
}

bool CurrencyManager::DeleteWalletEntry(const std::string& walletID, bool disposeWallet) {
    RequireInitialized();
    CurrencySO& store = Store();
    if (!store.CustomWallets) return false;
    for (auto it = store.CustomWallets->begin(); it != store.CustomWallets->end(); ++it) {
        if (it->WalletID != walletID) continue;
        if (it->Wallet) {
            if (disposeWallet) it->Wallet->Dispose();
            // Kept alive: whoever was handed the wallet may still hold it.
            _detachedWallets.push_back(it->Wallet);
        }
        store.CustomWallets->erase(it);
        return true;
    }
    return false;
}

} // namespace quarnis
