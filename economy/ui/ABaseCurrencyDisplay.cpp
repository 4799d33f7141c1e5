/*
 * Paints the look of one currency onto the assigned labels, graphics and images. UpdateVisual asks
 * the subclass for the definition each time it runs, so nothing about the currency is cached here.
 * This class calls it only from OnShow, so a change made while the display is visible needs
 * another call.
 */
#include "economy/ui/ABaseCurrencyDisplay.h"

#include <string>

namespace quarnis {

void ABaseCurrencyDisplay::UpdateVisual() {
    const std::shared_ptr<ABaseCurrencyDefinition> currency = CurrencyDefinition();
    engine::RichTextLabel* title = LabelOf(_TitleText);
    engine::RichTextLabel* description = LabelOf(_DescriptionText);
    if (!currency) {
        if (title) title->SetText(std::string(UNKNOWN_TEXT));
        if (description) description->SetText(std::string(UNKNOWN_TEXT));
        // Without a currency only the two labels change; graphics and images keep whatever they
        // showed last.
        return;
    }
    for (const ColorPreset& preset : _UpdatedGraphicColors) {
        engine::Graphic* graphic = preset.UpdatedObject().Get();
        engine::Color color;
        if (preset.Enabled() && graphic && preset.VisualId() && currency->TryGetColor(preset.VisualId(), color))
            graphic->SetColor(color);
    }
    for (const SpritePreset& preset : _UpdatedImageSprites) {
        engine::Image* image = preset.UpdatedObject().Get();
        std::shared_ptr<engine::Sprite> sprite;
        if (preset.Enabled() && image && preset.VisualId() && currency->TryGetSprite(preset.VisualId(), sprite))
            image->SetSprite(std::move(sprite));
    }
    if (title) title->SetText(currency->CurrencyTitle());
    if (description) description->SetText(currency->CurrencyDescription());
}

void ABaseCurrencyDisplay::OnShow() {
    AViewBehaviour::OnShow();
    UpdateVisual();
}

} // namespace quarnis
