/*
 * Describes a group of random items through its config alone, with fallbacks where rarity or type
 * is absent.
 */
#include "runs/loot/LootResourceRandomEquipment.h"

#include "platform/localisation/Localisation.h"

#include <functional>
#include <utility>

namespace quarnis {

// Hashes the pointers, matching equality by identity. With neither rarity nor type and a count of
// 3 the result is 3. The count takes part, so SetAmount changes the hash of the config.
std::size_t LootResourceRandomEquipment::ItemConfig::GetHashCode() const {
    const std::size_t rarity = Rarity ? std::hash<const void*>{}(Rarity.get()) * HashFactor : 0;
    const std::size_t type = Type ? std::hash<const void*>{}(Type.get()) : 0;
    return ((rarity ^ type) * HashFactor) ^ static_cast<std::size_t>(Count);
}

LootResourceRandomEquipment::LootResourceRandomEquipment(ItemConfig config) : Config(std::move(config)) {
    ShineActive = true;
    OnGroundSize = Size;
}

// A rarity translated as "Rare" looks up "HotOffers/RareItem"; without a rarity the key is
// "HotOffers/Item".
std::string LootResourceRandomEquipment::LootName() const {
    const std::string rarity = Config.Rarity ? Config.Rarity->NameLocalized().ToString() : std::string();
    return platform::localisation::Localisation::GetTranslation("HotOffers/" + rarity + "Item");
}

std::shared_ptr<engine::Sprite> LootResourceRandomEquipment::DisplaySprite() const {
    return Config.Type ? Config.Type->BigIcon() : nullptr;
}

engine::Color LootResourceRandomEquipment::GetRarityColor() const {
    return Config.Rarity ? Config.Rarity->Color() : engine::Color::White();
}

} // namespace quarnis
