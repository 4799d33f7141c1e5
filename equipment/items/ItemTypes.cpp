// The item definitions, rarities, types and their translators registered with the catalogue.
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemRaritiesStatic.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/items/ItemTypesStatic.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ItemRarityDefinition, "Quarnis.ItemRarityDefinition", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(ItemTypeDefinition, "Quarnis.ItemTypeDefinition", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(ItemDefinition, "Quarnis.ItemDefinition", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(ItemRarityDefinitionsTranslator, "Quarnis.ItemRarityDefinitionsTranslator", "Quarnis",
                     engine::Asset);
ENGINE_REGISTER_TYPE(ItemDefinitionsTranslator, "Quarnis.ItemDefinitionsTranslator", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ItemTypesStatic, "Quarnis.ItemTypesStatic", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ItemRaritiesStatic, "Quarnis.ItemRaritiesStatic", "Quarnis", engine::Asset);

} // namespace quarnis
