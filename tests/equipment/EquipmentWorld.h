#pragma once
// The clean slate of the equipment tests: the game object whose event aggregator the upgrades are
// reported on, a loaded save data registry (so the "equipment" storage is there), three rarities (common with one
// grade, rare with three, legendary with none), weapon and ring types, and two definitions whose float attribute writes
// on one stat, all registered in the global data. The equipment service loads on demand, with the stat service beside
// it.

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/FloatItemAttribute.h"
#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemTypeDefinitionsTranslator.h"
#include "equipment/items/SimpleFloatItemGrowthPreset.h"

#include "economy/currencies/CurrencyManager.h"

#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "tests/combat/units/StatTest.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {

class EquipmentWorld : public SaveDataTest {
protected:
    using ItemPtr = InventoryManager::ItemPtr;
    using RarityPtr = InventoryManager::RarityPtr;

    // With file bytes, the "equipment" save file holds them before the saves load.
    explicit EquipmentWorld(const std::string& equipmentFile = "") {
        engine::Object::DestroyImmediate(game->GetSceneObject());
        game = nullptr;
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        if (!equipmentFile.empty()) WriteBytes("equipment.dat", equipmentFile);
        common = Rarity("01_Common", 0, 10, 5, {10});
        rare = Rarity("03_Rare", 2, 30, 5, {10, 20, 30});
        legendary = Rarity("05_Legendary", 4, 50, 80, {});
        rarities = engine::Asset::CreateInstance<ItemRarityDefinitionsTranslator>();
        rarities->Definitions() = {common, rare, legendary};
        GlobalData::RegisterData<ItemRarityDefinitionsTranslator>(rarities);

        weapon = Type("ItemWeapon", {ItemSlotType::Weapon});
        ring = Type("ItemRing", {ItemSlotType::RingLeft, ItemSlotType::RingRight});
        types = engine::Asset::CreateInstance<ItemTypeDefinitionsTranslator>();
        types->Definitions() = {weapon, ring};
        GlobalData::RegisterData<ItemTypeDefinitionsTranslator>(types);

        damage = engine::Asset::CreateInstance<TestFloatStat>();
        damage->SetName("Damage");
        damage->SetBase(100);
        // Common: 10 + 1 per level + 5 per grade; rare: 20 + 2 + 10; legendary has no entry.
        growth = engine::Asset::CreateInstance<SimpleFloatItemGrowthPreset>();
        growth->rarityPresets = {{common, 10, 1, 5}, {rare, 20, 2, 10}};
        sword = Definition("Sword", weapon);
        band = Definition("Band", ring);
        definitions = engine::Asset::CreateInstance<ItemDefinitionsTranslator>();
        definitions->Definitions() = {sword, band};
        GlobalData::RegisterData<ItemDefinitionsTranslator>(definitions);
        LoadAll();
    }

    RarityPtr Rarity(const std::string& id, int compare, int maxLevel, int base, const std::vector<int>& grades) {
        auto rarity = engine::Asset::CreateInstance<ItemRarityDefinition>();
        rarity->SetName(id);
        rarity->SetSaveID(id);
        rarity->compareValue = compare;
        rarity->maxLevel = maxLevel;
        rarity->baseExpTokenValue = base;
        for (std::size_t i = 0; i < grades.size(); ++i)
            rarity->gradeDefinitions.push_back({static_cast<int>(i) + 1, grades[i]});
        return rarity;
    }
    static std::shared_ptr<ItemTypeDefinition> Type(const std::string& id, std::vector<ItemSlotType> slots) {
        auto type = engine::Asset::CreateInstance<ItemTypeDefinition>();
        type->SetName(id);
        type->SetSaveID(id);
        type->allowedSlots = std::move(slots);
        return type;
    }
    std::shared_ptr<ItemDefinition> Definition(const std::string& id, std::shared_ptr<ItemTypeDefinition> type) {
        auto definition = engine::Asset::CreateInstance<ItemDefinition>();
        definition->SetName(id);
        definition->SetSaveID(id);
        definition->type = std::move(type);
        auto attribute = std::make_shared<FloatItemAttribute>();
        attribute->growthPreset = growth;
        attribute->attribute = damage;
        definition->attributes.push_back(attribute);
        return definition;
    }
    static ItemPtr Item(const std::shared_ptr<ItemDefinition>& definition, const RarityPtr& rarity, int level = 1,
                        int grade = 0) {
        return std::make_shared<InventorySystem::ItemInstance>(definition, rarity, level, grade);
    }

    // The stat service over the damage stat, then the equipment service, both loaded.
    InventoryManager* LoadInventory() {
        auto list = engine::Asset::CreateInstance<DynamicAttributesList>();
        list->Definitions() = {damage};
        stats = engine::SceneObject::Create("Stats")->AddComponent<DynamicAttributesManager>();
        stats->_DestroyProtectionType = DestroyProtectionType::None;
        stats->dynamicAttributesList = list;
        stats->StartRoutine(stats->LoadingRoutine());
        inventory = engine::SceneObject::Create("Inventory")->AddComponent<InventoryManager>();
        inventory->_DestroyProtectionType = DestroyProtectionType::None;
        inventory->tokenCurrencies = tokenCurrencies;
        inventory->StartRoutine(inventory->LoadingRoutine());
        driver.Run(2);
        return inventory;
    }
    // The currency service over the given currencies, loaded.
    CurrencyManager* StartCurrencies(std::vector<std::shared_ptr<ABaseCurrencyDefinition>> definitions) {
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = std::move(definitions);
        currencies->StartRoutine(currencies->LoadingRoutine());
        return currencies;
    }
    static EquipmentSO& Save() { return *SaveData::Equipment(); }
    // The save object's JSON as the storage writes it.
    static std::string SavedJson();
    // Reads the JSON into a fresh save object of the "equipment" storage, as a restore does.
    static void LoadSavedJson(const std::string& json);

    float DamageModifier(const std::string& key) const {
        float value = 0;
        return damage->TryGetValueModifier(key, value, FloatAttributeModifierType::Flat) ? value : -1.0f;
    }

    RarityPtr common, rare, legendary;
    std::shared_ptr<ItemRarityDefinitionsTranslator> rarities;
    std::shared_ptr<ItemTypeDefinition> weapon, ring;
    std::shared_ptr<ItemTypeDefinitionsTranslator> types;
    std::shared_ptr<TestFloatStat> damage;
    std::shared_ptr<SimpleFloatItemGrowthPreset> growth;
    std::shared_ptr<ItemDefinition> sword, band;
    std::shared_ptr<ItemDefinitionsTranslator> definitions;
    InventoryManager::TokenCurrencies tokenCurrencies;
    DynamicAttributesManager* stats = nullptr;
    CurrencyManager* currencies = nullptr;
    InventoryManager* inventory = nullptr;
};

inline std::string EquipmentWorld::SavedJson() { return SaveData::EquipmentDS()->ExternalSaveData(true); }

inline void EquipmentWorld::LoadSavedJson(const std::string& json) {
    SaveData::EquipmentDS()->ExternalLoadData(json, false, true);
}

} // namespace quarnis::test
