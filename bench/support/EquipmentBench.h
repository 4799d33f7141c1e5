/*
 * Builds the data set in the constructor, so that a benchmark only has to start the service and
 * make items. The order there matters: the data path is set first, the rarities come before the
 * growth preset and the definitions that build on them, and the storage is loaded last. The
 * registrations are process-wide, while the object keeps the same rarities and definitions for
 * NewItem.
 */
#pragma once
// The equipment of a benchmark: the "equipment" storage loaded from a fresh temporary data folder,
// three rarities, one type per slot and one definition per type whose float attribute writes on its
// own stat, all registered in the global data; the equipment service loads over them.

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/FloatItemAttribute.h"
#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/SimpleFloatItemGrowthPreset.h"

#include "combat/units/FloatDynamicAttribute.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Use one instance at a time: the data path and the registered data belong to the process, and the
// folder name depends on the process id alone, so the first of two instances to go would delete
// the other's folder.
class EquipmentBench {
public:
    using ItemPtr = quarnis::InventoryManager::ItemPtr;
    // The index ties slot, type, item and stat together: Item0 is the weapon, Item6 the boots.
    static constexpr quarnis::ItemSlotType kSlots[] = {
        quarnis::ItemSlotType::Weapon,   quarnis::ItemSlotType::Armor,     quarnis::ItemSlotType::Amulet,
        quarnis::ItemSlotType::RingLeft, quarnis::ItemSlotType::RingRight, quarnis::ItemSlotType::Pet,
        quarnis::ItemSlotType::Boots};

    // `stats` gives each definition its stat, in slot order.
    explicit EquipmentBench(const std::vector<std::shared_ptr<quarnis::FloatDynamicAttribute>>& stats) {
        _folder = std::filesystem::temp_directory_path() / ("quarnis-equipment-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        engine::Application::SetPersistentDataPath(_folder.string());
        // The stream is a temporary, so the file is written and closed when this statement ends,
        // before the storage is loaded.
        std::ofstream(_folder / "device-id") << "benchdevice0002\n";
        auto rarities = engine::Asset::CreateInstance<quarnis::ItemRarityDefinitionsTranslator>();
        for (int i = 0; i < 3; ++i) {
            auto rarity = engine::Asset::CreateInstance<quarnis::ItemRarityDefinition>();
            rarity->SetSaveID("Rarity" + std::to_string(i));
            rarity->compareValue = i;
            rarity->maxLevel = 50;
            rarity->baseExpTokenValue = 5 * (i + 1);
            // Rarity i has i + 1 grades: Rarity2 gets grades 1, 2 and 3 with 10, 20 and 30.
            for (int grade = 1; grade <= i + 1; ++grade) rarity->gradeDefinitions.push_back({grade, 10 * grade});
            rarities->Definitions().push_back(rarity);
        }
        quarnis::GlobalData::RegisterData<quarnis::ItemRarityDefinitionsTranslator>(rarities);
        this->rarities = rarities->Definitions();
        auto growth = engine::Asset::CreateInstance<quarnis::SimpleFloatItemGrowthPreset>();
        for (const auto& rarity : this->rarities) growth->rarityPresets.push_back({rarity, 10, 1, 5});
        auto definitions = engine::Asset::CreateInstance<quarnis::ItemDefinitionsTranslator>();
        for (std::size_t i = 0; i < std::size(kSlots); ++i) {
            auto type = engine::Asset::CreateInstance<quarnis::ItemTypeDefinition>();
            type->SetName("Type" + std::to_string(i));
            type->allowedSlots = {kSlots[i]};
            auto definition = engine::Asset::CreateInstance<quarnis::ItemDefinition>();
            definition->SetSaveID("Item" + std::to_string(i));
            definition->type = type;
            auto attribute = std::make_shared<quarnis::FloatItemAttribute>();
            attribute->growthPreset = growth;
            // Fewer stats than slots wrap round: with three, Item3 takes stats[0] again. The list
            // must not be empty, as a remainder by zero is undefined.
            attribute->attribute = stats[i % stats.size()];
            definition->attributes.push_back(attribute);
            definitions->Definitions().push_back(definition);
        }
        quarnis::GlobalData::RegisterData<quarnis::ItemDefinitionsTranslator>(definitions);
        this->definitions = definitions->Definitions();
        quarnis::SaveData::LoadDataStorage(quarnis::SaveData::StorageAt(quarnis::SaveData::Slot::Equipment).Storage());
    }
    ~EquipmentBench() {
        std::error_code error;
        // The error_code form reports a filesystem error instead of throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(_folder, error);
    }

    // The equipment service, its loading routine started (it ends in the next frame).
    quarnis::InventoryManager* StartInventory() {
        auto* inventory = engine::SceneObject::Create("Inventory")->AddComponent<quarnis::InventoryManager>();
        inventory->StartRoutine(inventory->LoadingRoutine());
        return inventory;
    }
    ItemPtr NewItem(std::size_t definition, std::size_t rarity, int level, int grade) const {
        // Indexes wrap, so a loop counter can be passed as it is: definition 9 of 7 gives Item2,
        // rarity 4 of 3 gives Rarity1. Level and grade are passed on unchecked.
        return std::make_shared<quarnis::InventorySystem::ItemInstance>(
            definitions[definition % definitions.size()], rarities[rarity % rarities.size()], level, grade);
    }

    std::vector<std::shared_ptr<quarnis::ItemRarityDefinition>> rarities;
    std::vector<std::shared_ptr<quarnis::ItemDefinition>> definitions;

private:
    std::filesystem::path _folder;
};

} // namespace bench
