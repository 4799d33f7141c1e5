#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

platform::localisation::LocalizedString ItemTypeDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameReference && nameReference->TryGetCurrent(skinned)) return skinned;
    return defaultName;
}

} // namespace quarnis
