/*
 * Dresses one flying chunk with an amount, an icon and the colours and sprites of a currency. The
 * setters are independent and can be called in any order, though a graphic targeted by two of them
 * keeps the last value.
 */
#include "economy/ui/CurrencyChunk.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(CurrencyChunk, "Vanto.Currencies.CurrencyChunk", "Vanto", engine::ScriptBehaviour);

void CurrencyChunk::SetAmount(int value) {
    if (engine::RichTextLabel* text = valueText.Get()) text->SetText(std::to_string(value));
}

void CurrencyChunk::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = icon.Get();
    if (image == nullptr) return;
    // The image may have been disabled, in which case the sprite would be set but not seen.
    image->SetEnabled(true);
    image->SetSprite(std::move(sprite));
}

// A null currency changes nothing. Entries that lack a target or id, or that the currency cannot
// resolve, are skipped and keep their present look.
void CurrencyChunk::SetCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& currencyDefinition) {
    if (!currencyDefinition) return;
    for (const auto& [graphic, colorID] : updatedGraphicColors) {
        engine::Color color;
        if (graphic.Get() != nullptr && colorID && currencyDefinition->TryGetColor(colorID, color))
            graphic.Get()->SetColor(color);
    }
    for (const auto& [image, spriteID] : updatedImageSprites) {
        std::shared_ptr<engine::Sprite> sprite;
        if (image.Get() != nullptr && spriteID && currencyDefinition->TryGetSprite(spriteID, sprite))
            image.Get()->SetSprite(std::move(sprite));
    }
}

} // namespace quarnis
