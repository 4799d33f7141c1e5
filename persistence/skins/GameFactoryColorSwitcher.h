#pragma once
// Colours the UI graphic and the sprite renderer on its own object (each when there is one) with the
// skin's colour.

#include "persistence/skins/AGameFactorySwitcher.h"
#include "persistence/skins/GameFactoryColorReference.h"

#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Component;
class Graphic;
class SpriteRenderer;
} // namespace engine

namespace quarnis {

class GameFactoryColorSwitcher : public AGameFactorySwitcherOf<GameFactorySkin, engine::Color> {
public:
    std::shared_ptr<ReferenceType> Reference() const override { return _Reference; }
    void SetReference(std::shared_ptr<GameFactoryColorReference> reference) { _Reference = std::move(reference); }
    const Bundle* GetBundle(const GameFactorySkin& skin) const override { return &skin.Colors(); }

    // Looked up at each use.
    engine::Graphic* TargetGraphic() const;
    engine::SpriteRenderer* TargetSpriteRenderer() const;
    // The graphic when there is one, else the sprite renderer.
    engine::Component* Target() const;

    template <class V>
    void Fields(V& v) {
        v("_Reference", _Reference);
    }

protected:
    void Apply(const engine::Color& value) override;

private:
    std::shared_ptr<GameFactoryColorReference> _Reference;
};

} // namespace quarnis
