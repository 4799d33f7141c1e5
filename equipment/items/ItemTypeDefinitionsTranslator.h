#pragma once
// The translator of the item types, registered in the global data registry.

#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

namespace quarnis {

class ItemTypeDefinitionsTranslator : public ADefinitionsTranslator<ItemTypeDefinition> {};

} // namespace quarnis
