// The two UI mode switchers: a colour and a sprite.
#include "view/uimodes/UIModeColorSwitcher.h"
#include "view/uimodes/UIModeSpriteSwitcher.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UIModeColorSwitcher, "Quarnis.UIModeColorSwitcher", "Quarnis", AUIElementSwitcher);
ENGINE_REGISTER_TYPE(UIModeSpriteSwitcher, "Quarnis.UIModeSpriteSwitcher", "Quarnis", AUIElementSwitcher);

void UIModeColorSwitcher::SwitchByUIMode(const std::shared_ptr<UIModeDefinition>& mode) {
    // The targets are resolved before the id and mode checks, so they are cached even when nothing
    // can be coloured yet.
    if (!_targetGraphic.Get()) {
        _targetGraphic = GetSceneObject()->GetComponent<engine::Graphic>();
        // The renderer is looked up only when no graphic was found. One that is already set is
        // kept, so if both targets are set, both get the colour.
        if (!_targetGraphic.Get() && !_targetRenderer.Get()) {
            _targetRenderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
        }
    }
    if (!ColorID || !mode) return;
    const auto& colors = mode->UIModeColorsDict();
    auto found = colors.find(ColorID);
    // A mode without an entry for this id leaves the previous colour in place.
    if (found == colors.end()) return;
    if (engine::Graphic* graphic = _targetGraphic.Get()) graphic->SetColor(found->second);
    if (engine::SpriteRenderer* renderer = _targetRenderer.Get()) renderer->SetColor(found->second);
}

void UIModeSpriteSwitcher::SwitchByUIMode(const std::shared_ptr<UIModeDefinition>& mode) {
    // A missing image is looked up again on each switch, so one added later is picked up.
    if (!_targetImage.Get()) _targetImage = GetSceneObject()->GetComponent<engine::Image>();
    if (!SpriteID || !mode) return;
    const auto& sprites = mode->UIModeSpritesDict();
    auto found = sprites.find(SpriteID);
    // With no entry the image keeps its current sprite.
    if (found == sprites.end()) return;
    if (engine::Image* image = _targetImage.Get()) image->SetSprite(found->second);
}

} // namespace quarnis
