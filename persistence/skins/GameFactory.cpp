/*
 * Reads and writes the current skin through the settings instance, which is fetched on each call,
 * so no skin is cached here. Without that instance a read gives null and a write is dropped.
 */
#include "persistence/skins/GameFactory.h"

#include "persistence/skins/GameFactorySettings.h"

namespace quarnis {

std::shared_ptr<GameFactorySkin> GameFactory::CurrentSkin() {
    std::shared_ptr<GameFactorySettings> settings = GameFactorySettings::Instance();
    return settings ? settings->CurrentSkin() : nullptr;
}

void GameFactory::SetCurrentSkin(std::shared_ptr<GameFactorySkin> skin) {
    if (std::shared_ptr<GameFactorySettings> settings = GameFactorySettings::Instance())
        settings->SetCurrentSkin(std::move(skin));
}

} // namespace quarnis
