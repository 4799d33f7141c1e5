#pragma once
// An experience orb: a pick-up adds its amount to the player character's experience.

#include "runs/loot/AssetSprite.h"
#include "runs/loot/LootResource.h"

#include <memory>
#include <string>

namespace quarnis {

class LootResourceExperience : public LootResource {
public:
    static constexpr const char* JsonType = "EXP";

    // What a read of a written orb starts from.
    LootResourceExperience() = default;
    LootResourceExperience(int amount, std::shared_ptr<AssetSprite> sprite)
        : ExperienceAmount(amount), _spriteObjectReference(std::move(sprite)) {}

    int ExperienceAmount = 0;

    int GetAmount() const override { return ExperienceAmount; }
    void SetAmount(int amount) override { ExperienceAmount = amount; }
    std::string LootName() const override { return "Experience"; }
    std::shared_ptr<engine::Sprite> DisplaySprite() const override {
        return _spriteObjectReference ? _spriteObjectReference->Sprite() : nullptr;
    }
    // Nothing without a player character.
    void FakeLoot() override;
    engine::Color GetRarityColor() const override { return engine::Color::Yellow(); }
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
