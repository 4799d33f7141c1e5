/*
 * Puts one sprite value on up to two components of the same object. Apply looks up the image and
 * the renderer separately, so an object with both gets both changed, while Target reports just one
 * of them.
 */
#include "persistence/skins/GameFactorySpriteSwitcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameFactorySpriteSwitcher, "Vanto.GameFactory.GameFactorySpriteSwitcher", "Vanto",
                     engine::ScriptBehaviour);

engine::Image* GameFactorySpriteSwitcher::TargetImage() const { return GetComponent<engine::Image>(); }

engine::SpriteRenderer* GameFactorySpriteSwitcher::TargetSpriteRenderer() {
    // The lookup runs only while no renderer is set, so one assigned by a designer takes
    // precedence over the object's own.
    if (!_targetSpriteRenderer) _targetSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    return _targetSpriteRenderer.Get();
}

engine::Component* GameFactorySpriteSwitcher::Target() {
    if (engine::Image* image = TargetImage()) return image;
    return TargetSpriteRenderer();
}

void GameFactorySpriteSwitcher::Apply(const std::shared_ptr<engine::Sprite>& value) {
    if (engine::Image* image = TargetImage()) image->SetSprite(value);
    if (engine::SpriteRenderer* renderer = TargetSpriteRenderer()) renderer->SetSprite(value);
}

} // namespace quarnis
