#include "equipment/items/ItemDefinition.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

platform::localisation::LocalizedString ItemDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

std::shared_ptr<engine::Sprite> ItemDefinition::Icon() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (icon && icon->TryGetCurrent(skinned)) return skinned;
    return iconDefault;
}

} // namespace quarnis
