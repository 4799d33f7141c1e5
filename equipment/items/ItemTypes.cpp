// The item definitions, rarities, types, their translators, growth presets, pricing tables and token
// currencies registered with the catalogue.
#include "equipment/items/FloatItemGrowthPreset.h"
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemRaritiesStatic.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemSimpleGrowthPresetItem.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/items/ItemTypeDefinitionsTranslator.h"
#include "equipment/items/ItemTypesStatic.h"
#include "equipment/items/PetController.h"
#include "equipment/items/PetItemDefinition.h"
#include "equipment/items/SimpleFloatItemGrowthPreset.h"
#include "equipment/items/TokenCurrencyDefinition.h"
#include "equipment/items/UpgradePricingDefinition.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"

#include "persistence/remote/IRemoteConfigUpdatable.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Each entry ties a C++ type to its registered name and lists the bases it is registered with.
ENGINE_REGISTER_TYPE(ItemRarityDefinition, "Quarnis.ItemRarityDefinition", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(GradeDefinitionItem, "Quarnis.GradeDefinitionItem", "Quarnis");
// Only the saved definition base is listed; the name and loot interfaces of the class are not part
// of the entry.
ENGINE_REGISTER_TYPE(ItemTypeDefinition, "Quarnis.ItemTypeDefinition", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(ItemDefinition, "Quarnis.ItemDefinition", "Quarnis", ASavedDefinition);
// Registered under ItemDefinition, matching the class, whose Fields visits the base's fields
// before petAvatar.
ENGINE_REGISTER_TYPE(PetItemDefinition, "Quarnis.PetItemDefinition", "Quarnis", ItemDefinition);
ENGINE_REGISTER_TYPE(PetController, "Quarnis.PetController", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(ItemRarityDefinitionsTranslator, "Quarnis.ItemRarityDefinitionsTranslator", "Quarnis",
                     engine::Asset);
// The class derives from a translator template, but the entry names engine::Asset as its base and
// leaves the template out.
ENGINE_REGISTER_TYPE(ItemTypeDefinitionsTranslator, "Quarnis.ItemTypeDefinitionsTranslator", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ItemDefinitionsTranslator, "Quarnis.ItemDefinitionsTranslator", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ItemTypesStatic, "Quarnis.ItemTypesStatic", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ItemRaritiesStatic, "Quarnis.ItemRaritiesStatic", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(UpgradePricingItem, "Quarnis.UpgradePricingItem", "Quarnis");
// The remote interface is listed beside the asset base because the table replaces its rows in
// OnRemoteUpdate.
ENGINE_REGISTER_TYPE(UpgradePricingDefinition, "Quarnis.UpgradePricingDefinition", "Quarnis", engine::Asset,
                     IRemoteConfigUpdatable);
// Marked abstract: it is the common base of growth presets, and SimpleFloatItemGrowthPreset below
// supplies a GetValue.
ENGINE_REGISTER_TYPE(FloatItemGrowthPreset, "Quarnis.FloatItemGrowthPreset", "Quarnis", engine::Asset).Abstract();
// A plain value type without bases; presets hold these entries by value in their list.
ENGINE_REGISTER_TYPE(ItemSimpleGrowthPresetItem, "Quarnis.ItemSimpleGrowthPresetItem", "Quarnis");
ENGINE_REGISTER_TYPE(SimpleFloatItemGrowthPreset, "Quarnis.SimpleFloatItemGrowthPreset", "Quarnis",
                     FloatItemGrowthPreset, IRemoteConfigUpdatable);
// Its direct base is the backend currency, whose fields and description the class extends with the
// token value.
ENGINE_REGISTER_TYPE(TokenCurrencyDefinition, "Quarnis.TokenCurrencyDefinition", "Quarnis",
                     BackendCurrencyDefinitionInt);

} // namespace quarnis
