#pragma once
// A group of random items of one rarity and item type, shown in reward cells. Its config is also the key
// under which like rewards merge into one entry with a count.

#include "runs/loot/ILootItemType.h"
#include "runs/loot/ILootRarity.h"
#include "runs/loot/LootResource.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class LootResourceRandomEquipment : public LootResource {
public:
    static constexpr const char* JsonType = "RandomEquipDrop";
    static constexpr float Size = 1.2f;
    // Rarity and item type are known by identity.
    class ItemConfig {
    public:
        static constexpr std::size_t HashFactor = 397;

        ItemConfig(std::shared_ptr<const ILootRarity> rarity, std::shared_ptr<const ILootItemType> type, int count)
            : Rarity(std::move(rarity)), Type(std::move(type)), Count(count) {}

        std::shared_ptr<const ILootRarity> Rarity;
        std::shared_ptr<const ILootItemType> Type;
        int Count = 0;

        // Compares only what the flags ask for; with neither, any two configs are equal.
        bool Equals(const ItemConfig& other, bool cmpRarity, bool cmpType) const {
            return (!cmpRarity || Rarity == other.Rarity) && (!cmpType || Type == other.Type);
        }
        std::size_t GetHashCode() const;
        // Whole-value equality (rarity, type and count), which the hash agrees with.
        friend bool operator==(const ItemConfig& a, const ItemConfig& b) {
            return a.Equals(b, true, true) && a.Count == b.Count;
        }
    };

    explicit LootResourceRandomEquipment(ItemConfig config);
    // What a read of a written group starts from: no rarity, no type, no items.
    LootResourceRandomEquipment() : LootResourceRandomEquipment(ItemConfig(nullptr, nullptr, 0)) {}

    ItemConfig Config;

    int GetAmount() const override { return Config.Count; }
    void SetAmount(int amount) override { Config.Count = amount; }
    // The translation of "HotOffers/" + the rarity's translated name + "Item".
    std::string LootName() const override;
    std::shared_ptr<engine::Sprite> DisplaySprite() const override;
    engine::Color GetRarityColor() const override;
    const ILootRarity* ItemRarity() const override { return Config.Rarity.get(); }
    const char* JsonTypeName() const override { return JsonType; }
};

} // namespace quarnis
