#pragma once
// The game's currency service: a regenerating currency service that also gives shortcuts for the
// revive and chest-video limits, looks up shop bundles, syncs int currencies with the game backend and
// exports and imports a cloud copy of its store. Found under ICurrencyManager and under its own class.

#include "economy/currencies/BundleInfo.h"
#include "economy/currencies/CurrencyManagerRegen.h"
#include "economy/currencies/ShopBundleDefinitions.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "economy/rewards/GlobalRewardClaimer.h"

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quarnis {

class QuarnisCurrencyManager : public CurrencyManagerRegen {
public:
    using Definition = std::shared_ptr<CurrencyDefinitionInt>;

    std::shared_ptr<quarnis::ShopBundleDefinitions> ShopBundleDefinitions;
    Definition AdReviveLimitCD;
    Definition PrePurchasedFreeReviveCD;
    Definition AdWatchedTimeChestsCD;
    Definition GoldCD;
    Definition EnergyCD;
    Definition DiamondCD;
    Definition ArmorMaterialCD;
    Definition NecklaceMaterialCD;
    Definition RingMaterialCD;
    Definition WeaponMaterialCD;
    Definition BootsMaterialCD;
    Definition TokenLowCD;
    Definition TokenMidCD;
    Definition TokenHighCD;
    Definition RareKeyCD;
    Definition LegendaryKeyCD;

    // Made on the service's own object by the claimer set-up; none before.
    quarnis::GlobalRewardClaimer* GlobalRewardClaimer() const { return _globalRewardClaimer.Get(); }

    void RegisterService() override;
    void UnregisterService() override;

    // Saved on pause.
    bool SpendAdReviveLimit(int amount);
    bool SpendPrePurchasedFreeRevive(int amount);
    bool SpendAdWatchedTimeChests(int amount);
    bool HasEnoughAdReviveLimit(int amount);
    bool HasEnoughPrePurchasedFreeRevive(int amount);
    bool HasEnoughAdWatchedTimeChests(int amount);

    // None for an id that no bundle has; else one price and one content currency, no items.
    std::shared_ptr<BundleInfo> GetBundleInfo(const std::string& id) const;

    // The first registry currency, in list order, synced under that backend id (ordinal); none when none.
    static std::shared_ptr<ABaseCurrencyDefinition> TranslateBackendIDToDefinition(const std::string& backendID);
    // Sets an int currency at the end of the frame; false for an unknown id or a currency that is not int.
    bool SyncCurrencyFromBackend(const std::string& backendID, int value);
    // Backend id to real value of every synced int registry currency (pockets made when missing).
    std::map<std::string, int> GetAllCurrenciesForBackendSync();

    // The store as text, not indented.
    std::string ExternalSaveData(bool disableEncryption);
    // Imports a cloud copy of the store, keeping the live pockets; whether it succeeded.
    bool ExternalLoadData(std::string_view data, bool overrideExisting, bool disableEncryption);

    template <class V>
    void Fields(V& v) {
        CurrencyManagerRegen::Fields(v);
        v("ShopBundleDefinitions", ShopBundleDefinitions);
        v("AdReviveLimitCD", AdReviveLimitCD);
        v("PrePurchasedFreeReviveCD", PrePurchasedFreeReviveCD);
        v("AdWatchedTimeChestsCD", AdWatchedTimeChestsCD);
        v("GoldCD", GoldCD);
        v("EnergyCD", EnergyCD);
        v("DiamondCD", DiamondCD);
        v("ArmorMaterialCD", ArmorMaterialCD);
        v("NecklaceMaterialCD", NecklaceMaterialCD);
        v("RingMaterialCD", RingMaterialCD);
        v("WeaponMaterialCD", WeaponMaterialCD);
        v("BootsMaterialCD", BootsMaterialCD);
        v("TokenLowCD", TokenLowCD);
        v("TokenMidCD", TokenMidCD);
        v("TokenHighCD", TokenHighCD);
        v("RareKeyCD", RareKeyCD);
        v("LegendaryKeyCD", LegendaryKeyCD);
    }

protected:
    void Initialize() override;
    // Waits for the global wallet and the claimer factory (registered later in the load), then sets up
    // the reward claimers; on a first start it then saves the store.
    virtual engine::Routine SetupClaimersRoutine();

private:
    engine::Ref<quarnis::GlobalRewardClaimer> _globalRewardClaimer;
};

} // namespace quarnis
