#pragma once
// A number of one chest, shown in reward cells. Its config is the key under which rewards of the same
// chest merge into one entry with a count.

#include "runs/loot/ILootChest.h"
#include "runs/loot/LootResource.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class LootResourceChest : public LootResource {
public:
    static constexpr const char* JsonType = "LootChest";
    // The chest is known by identity; the count takes no part in equality.
    class ChestConfig {
    public:
        ChestConfig(std::shared_ptr<const ILootChest> chest, int count) : Chest(std::move(chest)), Count(count) {}

        std::shared_ptr<const ILootChest> Chest;
        int Count = 0;

        bool Equals(const ChestConfig& other) const { return Chest == other.Chest; }
        std::size_t GetHashCode() const;
        friend bool operator==(const ChestConfig& a, const ChestConfig& b) { return a.Equals(b); }
    };

    // Without a chest: what a read of a written drop starts from.
    explicit LootResourceChest(std::shared_ptr<const ILootChest> chest = nullptr, int amount = 1);

    int GetAmount() const override { return _chestAmount; }
    void SetAmount(int amount) override { _chestAmount = amount; }
    std::string LootName() const override;
    std::shared_ptr<engine::Sprite> DisplaySprite() const override;
    engine::Color GetRarityColor() const override { return engine::Color::Cyan(); }
    const char* JsonTypeName() const override { return JsonType; }

    const std::shared_ptr<const ILootChest>& Chest() const { return _chest; }

private:
    std::shared_ptr<const ILootChest> _chest;
    int _chestAmount = 1;
};

} // namespace quarnis
