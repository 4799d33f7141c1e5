/*
 * Writes a skin colour to the drawable components on the switcher's object. The base class
 * resolves the reference and calls Apply only when the skin has a value for it.
 */
#include "persistence/skins/GameFactoryColorSwitcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactoryColorSwitcher, "Vanto.GameFactory.GameFactoryColorSwitcher", "Vanto",
                     engine::ScriptBehaviour);

engine::Graphic* GameFactoryColorSwitcher::TargetGraphic() const { return GetComponent<engine::Graphic>(); }

engine::SpriteRenderer* GameFactoryColorSwitcher::TargetSpriteRenderer() const {
    return GetComponent<engine::SpriteRenderer>();
}

engine::Component* GameFactoryColorSwitcher::Target() const {
    // Reports one component even when both are present. Apply does not use this choice, so an
    // object with both gets both coloured.
    if (engine::Graphic* graphic = TargetGraphic()) return graphic;
    return TargetSpriteRenderer();
}

void GameFactoryColorSwitcher::Apply(const engine::Color& value) {
    // Two separate tests rather than an either-or, and an object with neither component is left
    // alone without an error.
    if (engine::Graphic* graphic = TargetGraphic()) graphic->SetColor(value);
    if (engine::SpriteRenderer* renderer = TargetSpriteRenderer()) renderer->SetColor(value);
}

} // namespace quarnis
