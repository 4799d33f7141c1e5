#pragma once
// Gives the UI image and the sprite renderer on its own object (each when there is one) the skin's
// sprite.

#include "persistence/skins/AGameFactorySwitcher.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {
class Component;
class Image;
class SpriteRenderer;
} // namespace engine

namespace quarnis {

class GameFactorySpriteSwitcher : public AGameFactorySwitcherOf<GameFactorySkin, std::shared_ptr<engine::Sprite>> {
public:
    std::shared_ptr<ReferenceType> Reference() const override { return _Reference; }
    void SetReference(std::shared_ptr<GameFactorySpriteReference> reference) { _Reference = std::move(reference); }
    const Bundle* GetBundle(const GameFactorySkin& skin) const override { return &skin.Sprites(); }

    // Looked up at each use.
    engine::Image* TargetImage() const;
    // The set renderer, else the one on the same object, which is then kept.
    engine::SpriteRenderer* TargetSpriteRenderer();
    // The image when there is one, else the sprite renderer.
    engine::Component* Target();

    template <class V>
    void Fields(V& v) {
        v("_Reference", _Reference);
        v("_targetSpriteRenderer", _targetSpriteRenderer);
    }

protected:
    void Apply(const std::shared_ptr<engine::Sprite>& value) override;

private:
    std::shared_ptr<GameFactorySpriteReference> _Reference;
    engine::Ref<engine::SpriteRenderer> _targetSpriteRenderer;
};

} // namespace quarnis
