/*
 * Answers game conditions from the loaded app save or a registered service, looked up anew on each
 * call. The methods test that their source exists before using it, and the base classes then apply
 * the activation rule to the value found here.
 */
#include "persistence/conditions/GameConditions.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

namespace quarnis {

namespace {

// None before the saves are loaded.
const AppDataSO* LoadedAppData() { return SaveData::IsLoaded() ? SaveData::AppData() : nullptr; }

} // namespace

// The check comes before the rule because GetValue gives false without a save, which IsFalse would
// turn into true.
bool BackendIdGeneratedCondition::Evaluate() { return LoadedAppData() != nullptr && ABoolCondition::Evaluate(); }
bool BackendIdGeneratedCondition::GetValue() {
    const AppDataSO* appData = LoadedAppData();
    return appData != nullptr && !appData->BackendClientID().empty();
}

bool RegistrationCompleted::Evaluate() { return LoadedAppData() != nullptr && ABoolCondition::Evaluate(); }
bool RegistrationCompleted::GetValue() {
    const AppDataSO* appData = LoadedAppData();
    return appData != nullptr && appData->RegistrationCompleted();
}

// Returning false means there is no value, so even a LessThan rule fails without the service,
// where a count of 0 would pass.
bool ItemsOwnedCountCondition::TryGetValue(int& value) {
    IInventoryService* inventory = Service<IInventoryService>();
    if (inventory == nullptr) return false;
    value = inventory->OwnedItemCount();
    return true;
}

bool TalentTotalLevelCondition::TryGetValue(int& value) {
    ITalentService* talents = Service<ITalentService>();
    if (talents == nullptr) return false;
    value = talents->TotalLevel();
    return true;
}

bool OfferBoughtDateTimeRemoteCondition::Evaluate() {
    return Service<IChapterPacksService>() != nullptr && ARemoteConfigDateTimeCondition::Evaluate();
}

// A remote date later than MinValue passes a GreaterThan rule for an offer never bought; no date
// is later than MaxValue, so an unknown offer fails it.
OfferBoughtDateTimeRemoteCondition::UDateTime OfferBoughtDateTimeRemoteCondition::ActivationValue() {
    IChapterPacksService* packs = Service<IChapterPacksService>();
    if (packs == nullptr || !packs->HasOffer(offerID)) return UDateTime(base::runtime::DateTime::MaxValue);
    base::runtime::DateTime bought;
    if (!packs->TryGetLastBoughtTimeStamp(offerID, bought)) return UDateTime(base::runtime::DateTime::MinValue);
    return UDateTime(bought);
}

bool EquippedInSlotsCondition::Evaluate() {
    IInventoryService* inventory = Service<IInventoryService>();
    if (inventory == nullptr) return false;
    // Each requirement works both ways: with equipped false, the slot has to be empty.
    for (const SlotEquipRequirement& requirement : requirements)
        if (inventory->HasEquippedInSlot(requirement.slot) != requirement.equipped) return false;
    return true;
}

} // namespace quarnis
