// The element switchers of the world skins: colours, sprites, placements and templates.
#include "view/worldskins/GameWorldColorSwitcher.h"
#include "view/worldskins/GameWorldImageSwitcher.h"
#include "view/worldskins/GameWorldSpriteRendererAndMaterialSwitcher.h"
#include "view/worldskins/GameWorldSpriteRendererSwitcher.h"
#include "view/worldskins/GameWorldSpriteSwitcher.h"
#include "view/worldskins/GameWorldTemplateSwitcher.h"
#include "view/worldskins/GameWorldTransformSwitcher.h"

#include "persistence/worldskins/GameWorldSkin.h"
#include "persistence/worldskins/TemplateChildren.h"

#include "core/extensions/ShaderExtension.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldColorSwitcher, "Quarnis.GameWorldColorSwitcher", "Quarnis", AGameWorldElementSwitcher);
ENGINE_REGISTER_TYPE(GameWorldImageSwitcher, "Quarnis.GameWorldImageSwitcher", "Quarnis", AGameWorldElementSwitcher);
ENGINE_REGISTER_TYPE(GameWorldSpriteRendererSwitcher, "Quarnis.GameWorldSpriteRendererSwitcher", "Quarnis",
                     AGameWorldElementSwitcher);
// Registered with the sprite renderer switcher as its base, because it inherits that class's
// sprite switching and overrides only the shader step.
ENGINE_REGISTER_TYPE(GameWorldSpriteRendererAndMaterialSwitcher, "Quarnis.GameWorldSpriteRendererAndMaterialSwitcher",
                     "Quarnis", GameWorldSpriteRendererSwitcher);
ENGINE_REGISTER_TYPE(GameWorldSpriteSwitcher, "Quarnis.GameWorldSpriteSwitcher", "Quarnis", AGameWorldElementSwitcher);
ENGINE_REGISTER_TYPE(GameWorldTransformSwitcher, "Quarnis.GameWorldTransformSwitcher", "Quarnis",
                     AGameWorldElementSwitcher);
ENGINE_REGISTER_TYPE(GameWorldTemplateSwitcher, "Quarnis.GameWorldTemplateSwitcher", "Quarnis",
                     AGameWorldElementSwitcher);

// Finds its targets lazily, then colours them. If the id or skin is missing, or the skin has no
// colour for the id, the targets keep their present colour.
void GameWorldColorSwitcher::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    if (!_targetGraphic.Get()) {
        _targetGraphic = GetSceneObject()->GetComponent<engine::Graphic>();
        // The object's sprite renderer is sought only when there is no graphic and no renderer was
        // set. A renderer set by the designer is kept even when a graphic is found, and then both
        // are coloured: the two calls below are independent.
        if (!_targetGraphic.Get() && !_targetRenderer.Get()) {
            _targetRenderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
        }
    }
    engine::Color color;
    if (!ColorID || !skin || !skin->GameWorldColorTryGet(ColorID, color)) return;
    if (engine::Graphic* graphic = _targetGraphic.Get()) graphic->SetColor(color);
    if (engine::SpriteRenderer* renderer = _targetRenderer.Get()) renderer->SetColor(color);
}

// The image is looked up before the id is checked, so the reference is filled even when no sprite
// is found. A failed lookup leaves the old sprite showing rather than clearing it.
void GameWorldImageSwitcher::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    if (!_targetImage.Get()) _targetImage = GetSceneObject()->GetComponent<engine::Image>();
    std::shared_ptr<engine::Sprite> sprite;
    if (!SpriteID || !skin || !skin->GameWorldSpriteTryGet(SpriteID, sprite)) return;
    if (engine::Image* image = _targetImage.Get()) image->SetSprite(sprite);
}

// Looks again on each call while the reference is empty, so a renderer added to the object later
// is still picked up. May return null, which callers must check.
engine::SpriteRenderer* GameWorldSpriteRendererSwitcher::TargetRenderer() {
    if (!_targetRenderer.Get()) _targetRenderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    return _targetRenderer.Get();
}

void GameWorldSpriteRendererSwitcher::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    engine::SpriteRenderer* renderer = TargetRenderer();
    std::shared_ptr<engine::Sprite> sprite;
    if (!SpriteID || !skin || !skin->GameWorldSpriteTryGet(SpriteID, sprite)) return;
    if (renderer) renderer->SetSprite(sprite);
}

// Chooses between the level's settings and the stored preview settings, then writes them to the
// shared material. Playing with settings S applies S, whatever tempSettings holds; outside play S
// is ignored and tempSettings is applied.
void GameWorldSpriteRendererAndMaterialSwitcher::ApplyShaderSettings(const ShaderSettings& settings) {
    _previewMode = !engine::Application::IsPlaying();
    engine::SpriteRenderer* renderer = TargetRenderer();
    // This return also guards the dereference of tempSettings in the next statement.
    if (_previewMode && !tempSettings) return;
    const ShaderSettings& applied = _previewMode ? *tempSettings : settings;
    if (renderer && renderer->SharedMaterial()) ShaderExtension::UpdateShader(*renderer->SharedMaterial(), applied);
}

// The settings must be stored before ApplyShaderSettings runs, since outside play that method
// reads tempSettings and not its argument. The sprite switch may find nothing for the id; the
// settings are applied all the same.
void GameWorldSpriteRendererAndMaterialSwitcher::UpdatePreview(const ShaderSettings& settings,
                                                               const std::shared_ptr<AGameWorldSkin>& skin) {
    tempSettings = settings;
    SwitchByGameModeSkin(skin);
    ApplyShaderSettings(*tempSettings);
}

// Works like the image switcher, but the target is a sprite renderer despite the field's name.
void GameWorldSpriteSwitcher::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    if (!_targetImage.Get()) _targetImage = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    std::shared_ptr<engine::Sprite> sprite;
    if (!SpriteID || !skin || !skin->GameWorldSpriteTryGet(SpriteID, sprite)) return;
    if (engine::SpriteRenderer* renderer = _targetImage.Get()) renderer->SetSprite(sprite);
}

// The snapshot is applied only after a successful lookup; otherwise the transform stays where it
// is, not reset to a default placement.
void GameWorldTransformSwitcher::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    Vanto::DataStructures::TransformSnapshot snapshot;
    if (!transformID || !skin || !skin->GameWorldTransformSnapshotTryGet(transformID, snapshot)) return;
    snapshot.ApplyTo(*GetTransform());
}

// The counterpart of the switch above: it records the current transform under the same id that the
// switch looks up.
void GameWorldTransformSwitcher::SaveData(GameWorldSkin& skin) {
    skin.SetGameModeTransformsDict(transformID, Vanto::DataStructures::TransformSnapshot(*GetTransform()));
}

// The lookup comes before the replacement, so a skin with no template for the id leaves the
// existing children in place.
void GameWorldTemplateSwitcher::SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) {
    std::shared_ptr<engine::Template> found;
    if (!templateID || !skin || !skin->GameWorldTemplateTryGet(templateID, found)) return;
    TemplateChildren::Replace(*GetTransform(), found, true);
}

} // namespace quarnis
