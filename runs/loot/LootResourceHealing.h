#pragma once
// A healing drop: a pick-up heals the player character by its health recovery plus the drop's
// percentage of its maximum health.

#include "runs/loot/AssetSprite.h"
#include "runs/loot/LootResource.h"

#include <memory>
#include <string>

namespace quarnis {

class LootResourceHealing : public LootResource {
public:
    static constexpr const char* JsonType = "Healing";

    // What a read of a written healing drop starts from.
    LootResourceHealing() = default;
    LootResourceHealing(int amount, std::shared_ptr<AssetSprite> sprite)
        : HealPercentage(amount), _spriteObjectReference(std::move(sprite)) {}

    int HealPercentage = 0;

    int GetAmount() const override { return HealPercentage; }
    void SetAmount(int amount) override { HealPercentage = amount; }
    std::string LootName() const override { return "Healing"; }
    std::shared_ptr<engine::Sprite> DisplaySprite() const override {
        return _spriteObjectReference ? _spriteObjectReference->Sprite() : nullptr;
    }
    // Nothing without a player character; without a stat set the recovery counts 0.
    void FakeLoot() override;
    engine::Color GetRarityColor() const override { return engine::Color::Red(); }
    const char* JsonTypeName() const override { return JsonType; }

    // Only the sprite holder is written.
    template <class V>
    void JsonMembers(V& v) {
        v("_spriteObjectReference", _spriteObjectReference);
    }
    const std::shared_ptr<AssetSprite>& SpriteObjectReference() const { return _spriteObjectReference; }

private:
    std::shared_ptr<AssetSprite> _spriteObjectReference;
};

} // namespace quarnis
