#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

platform::localisation::LocalizedString ItemTypeDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameReference && nameReference->TryGetCurrent(skinned)) return skinned;
    return defaultName;
}

std::shared_ptr<engine::Sprite> ItemTypeDefinition::BigIcon() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (bigIcon && bigIcon->TryGetCurrent(skinned)) return skinned;
    return bigIconDefault;
}

} // namespace quarnis
