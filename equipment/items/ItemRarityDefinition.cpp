#include "equipment/items/ItemRarityDefinition.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

platform::localisation::LocalizedString ItemRarityDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

engine::Color ItemRarityDefinition::Color() const {
    engine::Color skinned;
    if (defaultColor && defaultColor->TryGetCurrent(skinned)) return skinned;
    return defaultColorDefault;
}

std::shared_ptr<engine::Sprite> ItemRarityDefinition::FrameImage() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (frameImage && frameImage->TryGetCurrent(skinned)) return skinned;
    return frameImageDefault;
}

} // namespace quarnis
