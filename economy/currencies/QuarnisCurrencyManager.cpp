/*
 * Adds the game's own wiring on top of the regenerating service. Shortcuts and backend sync use
 * the inherited currency calls and so need the global wallet, while bundle lookups read only the
 * shop asset. Backend ids are matched by walking the registry's currency list. Initialize starts a
 * routine that waits for what the reward claimers depend on and then builds them around that one
 * wallet.
 */
#include "economy/currencies/QuarnisCurrencyManager.h"

#include "economy/currencies/IBackendSyncCurrency.h"

#include "economy/records/ACurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencyDefinitions.h"

#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/GlobalCurrencyClaimer.h"
#include "economy/rewards/IRewardClaimerFactory.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisCurrencyManager, "Quarnis.QuarnisCurrencyManager", "Quarnis", CurrencyManagerRegen);

namespace {

// Null when there is no CurrencyDefinitions to ask, which both callers test for. The pointer
// refers to the definitions' own list, not to a copy.
const std::vector<std::shared_ptr<ABaseCurrencyDefinition>>* RegistryCurrencies() {
    std::shared_ptr<CurrencyDefinitions> translator = GlobalData::Get<CurrencyDefinitions>();
    return translator ? &translator->Definitions() : nullptr;
}

} // namespace

// The base call is qualified because a plain RegisterService() would enter this override again.
// The second call adds the entry under this class, and UnregisterService has to take back both.
void QuarnisCurrencyManager::RegisterService() {
    CurrencyManagerRegen::RegisterService();
    ABaseServiceOf<ICurrencyManager>::RegisterService<QuarnisCurrencyManager>();
}

void QuarnisCurrencyManager::UnregisterService() {
    CurrencyManagerRegen::UnregisterService();
    ABaseServiceOf<ICurrencyManager>::UnregisterService<QuarnisCurrencyManager>();
}

bool QuarnisCurrencyManager::SpendAdReviveLimit(int amount) {
    return SpendCurrency<int>(AdReviveLimitCD, amount, DirtyFlag::OnApplicationPause);
}
bool QuarnisCurrencyManager::SpendPrePurchasedFreeRevive(int amount) {
    return SpendCurrency<int>(PrePurchasedFreeReviveCD, amount, DirtyFlag::OnApplicationPause);
}
bool QuarnisCurrencyManager::SpendAdWatchedTimeChests(int amount) {
    return SpendCurrency<int>(AdWatchedTimeChestsCD, amount, DirtyFlag::OnApplicationPause);
}
bool QuarnisCurrencyManager::HasEnoughAdReviveLimit(int amount) {
    return HasEnoughCurrency<int>(AdReviveLimitCD, amount);
}
bool QuarnisCurrencyManager::HasEnoughPrePurchasedFreeRevive(int amount) {
    return HasEnoughCurrency<int>(PrePurchasedFreeReviveCD, amount);
}
bool QuarnisCurrencyManager::HasEnoughAdWatchedTimeChests(int amount) {
    return HasEnoughCurrency<int>(AdWatchedTimeChestsCD, amount);
}

std::shared_ptr<BundleInfo> QuarnisCurrencyManager::GetBundleInfo(const std::string& id) const {
    if (!ShopBundleDefinitions) return nullptr;
    const ShopData* bundle = ShopBundleDefinitions->GetShopBundleDefinition(id);
    if (bundle == nullptr) return nullptr;
    auto info = std::make_shared<BundleInfo>();
    info->Init();
    info->VirtualPrices.emplace_back(bundle->ShopPriceID, bundle->ShopPrice().Value());
    info->ContentCurrencies.emplace_back(bundle->ShopContentID, bundle->ShopContent().Value());
    return info;
}

std::shared_ptr<ABaseCurrencyDefinition>
QuarnisCurrencyManager::TranslateBackendIDToDefinition(const std::string& backendID) {
    const auto* currencies = RegistryCurrencies();
    if (currencies == nullptr) return nullptr;
    for (const std::shared_ptr<ABaseCurrencyDefinition>& definition : *currencies) {
        // A dynamic_cast of a null pointer gives null, so an empty slot in the list is passed over
        // just like a currency without a backend id.
        const auto* synced = dynamic_cast<const IBackendSyncCurrency*>(definition.get());
        if (synced != nullptr && synced->BackendCurrencyID() == backendID) return definition;
    }
    return nullptr;
}

bool QuarnisCurrencyManager::SyncCurrencyFromBackend(const std::string& backendID, int value) {
    std::shared_ptr<ABaseCurrencyDefinition> definition = TranslateBackendIDToDefinition(backendID);
    // A failed lookup gives a null definition and the cast of null is null, so one test turns away
    // both an unknown id and a currency that is not int.
    if (!std::dynamic_pointer_cast<ACurrencyDefinition<int>>(definition)) return false;
    // The backend's value is set, not added: 40 received while 100 is held asks the wallet for 40,
    // not 140.
    return SetCurrency<int>(definition, value, DirtyFlag::OnEndOfFrame);
}

std::map<std::string, int> QuarnisCurrencyManager::GetAllCurrenciesForBackendSync() {
    std::map<std::string, int> values;
    const auto* currencies = RegistryCurrencies();
    if (currencies == nullptr) return values;
    for (const std::shared_ptr<ABaseCurrencyDefinition>& definition : *currencies) {
        const auto* synced = dynamic_cast<const IBackendSyncCurrency*>(definition.get());
        if (synced == nullptr || !std::dynamic_pointer_cast<ACurrencyDefinition<int>>(definition)) continue;
        // emplace keeps the entry already there: if two int currencies share a backend id and hold
        // 30 and 50, the first in list order stays and 30 is reported.
        if (ACurrencyPocketOf<int>* pocket = GetCurrencyPocket<int>(definition))
            values.emplace(synced->BackendCurrencyID(), pocket->Value());
    }
    return values;
}

std::string QuarnisCurrencyManager::ExternalSaveData(bool disableEncryption) {
    return CurrencyDS ? CurrencyDS->ExternalSaveData(disableEncryption, false) : std::string();
}

bool QuarnisCurrencyManager::ExternalLoadData(std::string_view data, bool overrideExisting, bool disableEncryption) {
    // Taken through the service rather than the store's plain ReadExternalData, so that the live
    // pockets end up on the imported balances.
    return ImportStore(data, overrideExisting, disableEncryption);
}

void QuarnisCurrencyManager::Initialize() {
    CurrencyManagerRegen::Initialize();
    StartRoutine(SetupClaimersRoutine());
}

// Tests once a frame, first for the wallet and then for the factory, with no time limit. Until
// both exist no claimer is made, so GlobalRewardClaimer() can still be null after Initialize has
// returned.
engine::Routine QuarnisCurrencyManager::SetupClaimersRoutine() {
    while (!GetGlobalWallet()) co_await engine::NextFrame{};
    while (!Service<IRewardClaimerFactory>()) co_await engine::NextFrame{};
    // The quarnis:: prefix is needed: inside this class the bare name finds the accessor
    // GlobalRewardClaimer().
    auto* claimer = GetSceneObject()->AddComponent<quarnis::GlobalRewardClaimer>();
    _globalRewardClaimer = engine::Ref<quarnis::GlobalRewardClaimer>(claimer);
    // Fetched after the last wait, as frames may have passed since the wallet was tested.
    Wallet* wallet = GetGlobalWallet();
    IRewardClaimerFactory* factory = Service<IRewardClaimerFactory>();
    // Made in this order: the factory's claimers may depend on it.
    auto currencyRewardClaimer = std::make_shared<WalletRewardClaimer>(wallet, false);
    auto silentCurrencyRewardClaimer = std::make_shared<WalletRewardClaimer>(wallet, true);
    std::shared_ptr<IItemRewardClaimer> itemRewardClaimer = factory->NewItemRewardClaimer();
    auto fakeCurrencySilentRewardClaimer = std::make_shared<FakeWalletRewardClaimer>(wallet, true);
    auto fakeCurrencyRewardClaimer = std::make_shared<FakeWalletRewardClaimer>(wallet, false);
    std::shared_ptr<IItemRewardClaimer> fakeItemRewardClaimer = factory->NewFakeItemRewardClaimer();
    std::shared_ptr<ARewardClaimer> skillRewardClaimer = factory->NewSkillRewardClaimer();
    // The real pair goes in as normal then silent, the fake pair as silent then normal. Both
    // members of a pair have the same type, so a swap would compile unnoticed.
    claimer->Initialize(currencyRewardClaimer, silentCurrencyRewardClaimer, itemRewardClaimer,
                        fakeCurrencySilentRewardClaimer, fakeCurrencyRewardClaimer, fakeItemRewardClaimer,
                        skillRewardClaimer);
    // The currency-only claimer over the same wallet claimers: what the store's currency packs claim through.
    GetSceneObject()->AddComponent<GlobalCurrencyClaimer>()->Initialize(currencyRewardClaimer,
                                                                        silentCurrencyRewardClaimer);
    // An existing file is left alone here; only a start without one writes the store.
    if (CurrencyDS && !CurrencyDS->SaveFileExists()) CurrencyDS->Save();
}

} // namespace quarnis
